#pragma once
// Colours, fonts and measures of the customer filter page, its option sub-page and the tag page
// of the tag system 2.0; what every filter page draws alike is in ECFilterStyle.

#include "ECFilterStyle.h"

namespace ECCustomerFiliterStyle {
using namespace ECFilterStyle;

inline constexpr const char *kChosenChipHex = "E9F3FF";
inline constexpr const char *kPlaceholderHex = "CACCD1";
inline constexpr const char *kTitleHex = "191919";

// The page: the title bar below the status bar, the bottom bar.
inline constexpr int kNavBarHeight = 44;
inline constexpr int kCloseButtonX = 8;
inline constexpr int kTableTop = 59;
inline constexpr int kTableTopNotched = 93;

// Sections, chips and range rows of the filter page.
inline constexpr int kHeaderHeight = 40;
inline constexpr int kTagHeaderHeight = 50;
inline constexpr double kFooterHeight = 0.01;
inline constexpr int kChipsPerLine = 4;
inline constexpr int kChipLineSpacing = 10;
inline constexpr int kChipInsetTop = 5;
inline constexpr int kMarkerSize = 12;
inline constexpr int kRangeRowHeight = 60;

// The drawers.
inline constexpr int kSubSlideMs = 600;
inline constexpr int kSubDismissMs = 350;
// A drag at least this far to the right, and more sideways than up or down, is a right swipe.
inline constexpr int kSwipeDistance = 40;
} // namespace ECCustomerFiliterStyle
