#pragma once
// Colours, fonts and measures of the new-retail goods filter page: its bars, section headers,
// chip rows and chips; what every filter page draws alike is in ECFilterStyle, its chip
// measures are its own.

#include "ECFilterStyle.h"

namespace ECNRGoodsFiliterStyle {
using namespace ECFilterStyle;

inline constexpr const char *kMoreBorderHex = "E1E0E6";

// The bars.
inline constexpr int kNavHeight = 44;
inline constexpr int kCloseX = 8;
inline constexpr int kCloseSize = 44;
inline constexpr double kTitleFontSize = 18;

// Sections, rows and chips.
inline constexpr double kSectionHeaderHeight = 30;
inline constexpr double kSectionFooterHeight = 0.01;
inline constexpr int kChipsPerLine = 4;
inline constexpr double kChipLine = 40;      // a chip line: the chip and the spacing
inline constexpr double kRowExtra = 27;      // above and below the chip lines
inline constexpr double kRowTop = 10;        // the chips' top in their row
inline constexpr double kChipHeight = 30;
inline constexpr double kChipSpacing = 10;
inline constexpr double kChipsMargin = 54;   // what a line of chips leaves of the screen width
inline constexpr double kChipRadius = 15;
inline constexpr double kMoreBorder = 0.5;
inline constexpr int kShortTitle = 5;        // titles shorter than this use the larger font
inline constexpr double kTitleFontLarge = 12;
inline constexpr double kTitleFontSmall = 11;
inline constexpr int kMarkInset = 20;        // the title's inset when the mark shows
inline constexpr int kPlainInset = 5;
inline constexpr int kMarkSize = 12;
inline constexpr int kHeaderInset = 15;
} // namespace ECNRGoodsFiliterStyle
