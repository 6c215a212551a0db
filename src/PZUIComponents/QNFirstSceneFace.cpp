/*
 * Swaps the system font family for a bundled cut, one for titles and one for text, leaving fonts
 * of other families alone.
 */
#include "QNFirstSceneFace.h"

#include "UIFont_PZ.h"

#include <QFontDatabase>

namespace {
// The cut's family, registered on its first use; empty when the build wrote no cut.
QString registeredCut(const QString &resource)
{
    const int id = QFontDatabase::addApplicationFont(resource);
    // A negative id means the font could not be loaded; the empty family then makes inCut return
    // the font unchanged.
    return id < 0 ? QString() : QFontDatabase::applicationFontFamilies(id).value(0);
}

const QString &titleCut()
{
    // The static registers once per process; a failure is remembered too, not retried.
    static const QString family = registeredCut(QStringLiteral(":/fonts/first-scene-title.otf"));
    return family;
}

const QString &textCut()
{
    static const QString family = registeredCut(QStringLiteral(":/fonts/first-scene-text.otf"));
    return family;
}
} // namespace

QFont QNFirstSceneFace::inCut(const QFont &font, Face face)
{
    const QString &cut = face == Title ? titleCut() : textCut();
    const QString system = UIFont_PZ::systemFontFamily();
    QFont result = font;
    // Size and weight carry over; the system family stays second to supply characters the cut
    // lacks.
    if (!cut.isEmpty() && font.families().value(0, font.family()) == system)
        result.setFamilies({cut, system});
    return result;
}
