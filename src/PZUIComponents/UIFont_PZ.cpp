#include "UIFont_PZ.h"

#include "PZUIThemeManager.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>

namespace {
QFont fontOf(const QString &family, int size, QFont::Weight fallbackWeight)
{
    QFont font;
    if (UIFont_PZ::hasFamily(family)) {
        font.setFamilies({family});
    } else {
        font.setFamilies({UIFont_PZ::systemFontFamily()});
        font.setWeight(fallbackWeight);
    }
    // Sizes below one are not drawable; keep the value otherwise, as callers pass it.
    font.setPixelSize(qMax(1, size));
    return font;
}
} // namespace

std::optional<PZFontSize> UIFont_PZ::fontSize(int raw)
{
    if (raw < 10 || raw > 24)
        return std::nullopt;
    return PZFontSize(raw);
}

QFont UIFont_PZ::barndFont(int fontSize)
{
    return fontOf(PZUIThemeManager::manager()->brandFontName(), fontSize, QFont::Normal);
}

QFont UIFont_PZ::barndFont(PZFontSize fontType) { return barndFont(int(fontType)); }

QFont UIFont_PZ::barndFontWithFontType(int fontType) { return barndFont(fontType); }

QFont UIFont_PZ::barndMediumFont(int fontSize)
{
    return fontOf(PZUIThemeManager::manager()->brandFontName_medium(), fontSize, QFont::Medium);
}

QFont UIFont_PZ::defoutFont()
{
    static const QFont font = barndFont(14);
    return font;
}

QString UIFont_PZ::systemFontFamily()
{
    static const QString family = [] {
        const QString cjk = QStringLiteral("Noto Sans CJK SC");
        if (hasFamily(cjk))
            return cjk;
        return QFont().defaultFamily();
    }();
    return family;
}

bool UIFont_PZ::hasFamily(const QString &family)
{
    // Without a GUI application there is no font database; everything falls back then.
    if (family.isEmpty() || !qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return false;
    // The installed families, as their names are: QFontDatabase::hasFamily() would also ask the
    // font configuration to resolve an unknown name as an alias, some milliseconds for each
    // brand font the first scene asks for, and a family a name only stands for is not the font
    // the name asked for.
    return QFontDatabase::families().contains(family, Qt::CaseInsensitive);
}
