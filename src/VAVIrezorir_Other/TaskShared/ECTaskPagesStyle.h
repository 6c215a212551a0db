#pragma once
// Colours and metrics of the filter, detail and failed-send pages of the task record centre.
// Hex colours are written without the mark; theme ids resolve through the colour map.

#include "ECTaskRecordStyle.h"
#include "QNStyleHelpers.h"
#include "QNStyleKit.h"
#include "QNScreen.h"

#include <QColor>

namespace ECTaskPagesStyle {
inline QColor hex(const char *text) { return QNStyleKit::hex(text, QColor(Qt::white)); }
inline QString css(const QColor &color)
{
    return color.name(color.alpha() < 255 ? QColor::HexArgb : QColor::HexRgb);
}
// W / 375: sizes that scale with the screen width.
inline double scale()
{
    const double width = QNScreen::mainScreenWidth();
    return width > 0 ? width / 375.0 : 1.0;
}
using QNStyleHelpers::screenWidth;

inline constexpr const char *kLineHex = "E1E0E6";
inline constexpr const char *kChipSelectedBackgroundHex = "DFEEFF";
inline constexpr const char *kPlaceholderHex = "CACCD1";
inline constexpr const char *kTimelineHex = "E0E0E0";
inline constexpr const char *kStepTextHex = "9797A1";
inline constexpr const char *kCurrentLastStepHex = "19BB54";
inline constexpr const char *kPaleButtonHex = "BEDCFF";
inline constexpr const char *kRepeatedHex = "9797A1";

inline constexpr double kRowHeight = 50;
inline constexpr double kCardRowHeight = 105;
inline constexpr double kBottomBarHeight = 50;
inline constexpr double kHomeIndicator = 34;
inline constexpr int kSlideMs = 300;
inline constexpr QColor calendarSheetDimColor(int alpha) { return QColor(0, 0, 0, alpha); }
} // namespace ECTaskPagesStyle
