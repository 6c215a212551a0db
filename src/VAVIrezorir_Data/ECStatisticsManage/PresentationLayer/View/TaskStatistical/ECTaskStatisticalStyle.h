#pragma once
// Colours, fonts and metrics of the task statistics page. Hex colours without the mark.

#include "ECBasicStyle.h"
#include "QNStyleHelpers.h"

namespace ECTaskStatisticalStyle {
using ECBasicStyle::hex;
using ECBasicStyle::setBackground;
using ECBasicStyle::setTextColor;
using ECBasicStyle::systemFont;
using ECBasicStyle::theme;

inline constexpr int kHeaderHeight = 50;
inline constexpr int kRowHeight = 195;
inline constexpr int kStatusWidth = 65;
inline constexpr int kStatusHeight = 26;
inline constexpr double kStatusFontSize = 13;
inline QColor white() { return hex("FFFFFF"); }
inline QColor pageGround() { return hex("F7F7FA"); }
inline QColor figureTitle() { return hex("A6A9AF"); }
inline QColor mainOne() { return theme("kMain_one"); }
inline QColor mainThree() { return theme("kMain_three"); }
inline QColor assistSex() { return theme("kAssist_sex"); }
inline QColor titleText() { return hex("191919"); }
inline QColor detailText() { return hex("A6A9AF"); }
// The design's numeric face.
using QNStyleHelpers::numberFont;
} // namespace ECTaskStatisticalStyle
