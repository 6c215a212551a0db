/*
 * Turns a colour id into a colour by trying three sources in order: the installed resolver, the
 * theme map, then the application palette. An empty resolver, or an invalid colour from it, passes
 * the id on.
 */
#include "QNBaseStyle.h"

#include "PZThemeManager.h"

#include <QApplication>
#include <QPalette>

namespace {
QNBaseStyle::ColorResolver &resolver()
{
    static QNBaseStyle::ColorResolver r;
    return r;
}
} // namespace

void QNBaseStyle::setColorResolver(ColorResolver r) { resolver() = std::move(r); }

QColor QNBaseStyle::color(const char *id)
{
    const QString key = QString::fromLatin1(id);
    if (resolver()) {
        const QColor c = resolver()(key);
        if (c.isValid())
            return c;
    }
    // tm_colorWithID turns unknown ids black, so without this test the palette would never be
    // reached.
    if (PZThemeManager::sharedInstance()->colorsMap().contains(key))
        return PZThemeManager::tm_colorWithID(key);
    const QPalette palette = QApplication::palette();
    if (key == QLatin1String(kSeparatorColorId))
        return palette.color(QPalette::Midlight);
    if (key == QLatin1String(kEmptyTextColorId))
        return palette.color(QPalette::PlaceholderText);
    return palette.color(QPalette::Window);
}
