#pragma once
// Metrics and colours of the region picker's views, in design points.

#include "QNHexColor.h"

#include <QColor>
#include <QFont>
#include <QString>

namespace QNRegionStyle {
inline QColor hex(const char *text)
{
    return QNHexColor::colorWithHexString(QString::fromLatin1(text)).value_or(QColor(Qt::black));
}

inline QFont font(int pixelSize)
{
    QFont f(QStringLiteral("Noto Sans CJK SC"));
    f.setPixelSize(pixelSize);
    return f;
}

inline constexpr const char *kChosenRowColor = "007AFF";
inline constexpr const char *kRowColor = "000000";
inline constexpr double kRowHeight = 44;
inline constexpr double kRowInset = 15;
inline constexpr int kRowFontSize = 15;
inline constexpr int kButtonFontSize = 18;
inline constexpr double kSheetHeightShare = 0.6;
inline constexpr double kSheetMotionSeconds = 0.5;
inline constexpr double kSheetDimAlpha = 0.6;
} // namespace QNRegionStyle
