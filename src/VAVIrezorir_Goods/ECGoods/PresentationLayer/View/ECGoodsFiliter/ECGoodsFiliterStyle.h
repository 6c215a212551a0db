#pragma once
// Colours, fonts and measures of the goods filter panel, its chips, headers, bottom bar and the
// sub-filter panel; what every filter page draws alike is in ECFilterStyle.

#include "ECFilterStyle.h"

namespace ECGoodsFiliterStyle {
using namespace ECFilterStyle;

inline constexpr const char *kTitleHex = "111111";

// The panel.
inline constexpr int kBottomBarHeightNotched = 94;
inline constexpr int kSlideMs = 500;

// The condition rows and chips.
inline constexpr int kSectionHeaderHeight = 50;
inline constexpr double kSectionFooterHeight = 0.01;
inline constexpr int kChipsPerLine = 3;
inline constexpr int kArrowSize = 12;

} // namespace ECGoodsFiliterStyle
