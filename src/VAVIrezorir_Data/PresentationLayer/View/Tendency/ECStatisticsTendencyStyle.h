#pragma once
// Colours, fonts and metrics of the trend chart panel and its line toggles. Hex colours without
// the mark.

#include "ECBasicStyle.h"

namespace ECStatisticsTendencyStyle {
using ECBasicStyle::hex;
using ECBasicStyle::setBackground;
using ECBasicStyle::setTextColor;
using ECBasicStyle::systemFont;

// The panel: content rising from the bottom over a backdrop darkening to kDimAlpha in 0.6 s.
inline constexpr double kSlideSeconds = 0.6;
inline constexpr double kDimAlpha = 0.6;
inline constexpr double kChartAreaHeight = 254;
inline constexpr double kHomeIndicator = 34;
// The toggle area holds two rows of toggles.
inline constexpr double kBtnsHeight = 95;
inline constexpr int kHeaderHeight = 50;
inline constexpr double kContentRadius = 12;
inline QColor contentGround() { return hex("FFFFFF"); }

// The chart inside the chart area.
inline constexpr int kWaveLeft = 15;
inline constexpr int kWaveTop = 50;
inline constexpr int kWaveSideTotal = 30;
inline constexpr int kWaveHeight = 210;
inline constexpr uint kLineTypeMany = 2;
inline constexpr uint kCurveTypeThirtyGaps = 5;
// One position per label, however many there are.
inline constexpr uint kCurveTypeOnePerLabel = 7;
// The points of a month's answer, drawn on the thirty-gap grid.
inline constexpr qsizetype kMonthPoints = 31;
inline constexpr const char *kFallbackLineColour = "2589FF";

// Toggles: three a row from the right, 30 high, 10 apart, 15 from the sides and the top.
inline constexpr int kTogglesPerRow = 3;
inline constexpr double kToggleSide = 15;
inline constexpr double kToggleSpacing = 10;
inline constexpr double kToggleHeight = 30;
inline constexpr double kToggleTop = 15;
inline constexpr int kToggleTagBase = 100;
inline constexpr int kToggleLineWidth = 8;
inline constexpr int kToggleLineHeight = 2;
inline constexpr int kToggleCircle = 8;
inline constexpr int kToggleCircleBorder = 2;
inline constexpr int kToggleTitleGap = 6;
inline constexpr double kToggleFontSize = 12;
inline constexpr const char *kToggleTitleOn = "61616A";
inline constexpr const char *kToggleTitleOff = "61616A66";
inline constexpr const char *kOffAlphaSuffix = "66";
} // namespace ECStatisticsTendencyStyle
