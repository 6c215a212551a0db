#pragma once
// Colours, fonts and metrics of the material promotion views. Hex colours without the mark.

#include "ECBasicStyle.h"

namespace ECMaterialGeneralizeStyle {
using ECBasicStyle::hex;
using ECBasicStyle::setBackground;
using ECBasicStyle::setTextColor;
using ECBasicStyle::systemFont;

// The list header band (the list's own ground shows in the 10 points below the band).
inline constexpr int kHeaderHeight = 60;
inline constexpr int kHeaderBandHeight = 50;
inline QColor headerBand() { return hex("FFFFFF"); }
inline QColor searchGround() { return hex("F5F6F8"); }
inline QColor placeholderText() { return hex("9FA0A8"); }
inline constexpr int kSearchTop = 7;
inline constexpr int kSearchLeft = 10;
inline constexpr int kSearchRightGap = 55;
inline constexpr int kSearchHeight = 32;
inline constexpr double kSearchRadius = 16;
inline constexpr int kMagnifierLeft = 7;
inline constexpr int kMagnifierSize = 20;
inline constexpr int kPlaceholderGap = 5;
inline constexpr int kPlaceholderHeight = 21;
inline constexpr double kPlaceholderFontSize = 15;
inline constexpr int kFilterSize = 32;
inline constexpr double kFilterRadius = 16;
inline constexpr int kFilterRightGap = 15;
} // namespace ECMaterialGeneralizeStyle
