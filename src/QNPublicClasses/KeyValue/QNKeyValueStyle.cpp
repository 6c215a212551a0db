/*
 * Holds the single screen width shared by the rows being measured, and builds the fonts they are
 * drawn with.
 */
#include "QNKeyValueStyle.h"

#include "QNStyleKit.h"

namespace {
double g_screenWidth = 375;
}

double QNKeyValueStyle::mainScreenWidth()
{
    return g_screenWidth;
}

// Zero or negative widths are ignored, so the stored width stays positive.
void QNKeyValueStyle::setMainScreenWidth(double width)
{
    if (width > 0)
        g_screenWidth = width;
}

QFont QNKeyValueStyle::systemFont(double size)
{
    return QNStyleKit::font(QNStyleKit::Family::Cjk, size, QNStyleKit::Pixels::Rounded);
}

QFont QNKeyValueStyle::namedFont(const QString &family, double size)
{
    QFont font = systemFont(size);
    if (!family.trimmed().isEmpty())
        font.setFamilies({family, QStringLiteral("Noto Sans CJK SC")});
    return font;
}
