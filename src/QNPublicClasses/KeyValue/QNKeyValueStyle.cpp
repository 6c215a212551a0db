#include "QNKeyValueStyle.h"

namespace {
double g_screenWidth = 375;
}

double QNKeyValueStyle::mainScreenWidth()
{
    return g_screenWidth;
}

void QNKeyValueStyle::setMainScreenWidth(double width)
{
    if (width > 0)
        g_screenWidth = width;
}

QFont QNKeyValueStyle::systemFont(double size)
{
    QFont font(QStringLiteral("Noto Sans CJK SC"));
    // Logical points of the phone design are our logical pixels.
    font.setPixelSize(qMax(1, qRound(size)));
    return font;
}

QFont QNKeyValueStyle::namedFont(const QString &family, double size)
{
    QFont font = systemFont(size);
    if (!family.trimmed().isEmpty())
        font.setFamilies({family, QStringLiteral("Noto Sans CJK SC")});
    return font;
}
