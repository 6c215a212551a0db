/*
 * Registers a bundled .ttf with Qt's application fonts, logging the reason and returning false
 * when the file cannot be opened or parsed.
 */
#include "UIFont_RegisterFont.h"

#include "QNLog.h"

#include <QFile>
#include <QFontDatabase>

bool UIFont_RegisterFont::registerIconFont(const QString &fontName, const QString &bundleDir)
{
    if (fontName.isEmpty())
        return false;
    // Case is ignored; once the family is listed under this name, repeated calls return here
    // without reading the file.
    if (QFontDatabase::families().contains(fontName, Qt::CaseInsensitive))
        return true;
    QFile file(bundleDir + QLatin1Char('/') + fontName + QStringLiteral(".ttf"));
    if (!file.open(QIODevice::ReadOnly)) {
        QNLog(QStringLiteral("Failed to load font: %1").arg(file.errorString()));
        return false;
    }
    if (QFontDatabase::addApplicationFontFromData(file.readAll()) < 0) {
        QNLog(QStringLiteral("Failed to load font: %1 is not a font file").arg(file.fileName()));
        return false;
    }
    return true;
}
