#pragma once
// Colours and metrics of the after-sale list rows, the management page and the search pages.
// Hex colours without the mark; theme colours by their colour-map id.

#include "ECRightsStyle.h"

namespace ECRightsListStyle {
using namespace ECRightsStyle;

inline constexpr const char *kLineHex = "E1E0E6";

// Rows: a 10-point gap, the type and status line, the goods panel, the refund line (taller with
// a distribution status) and, with operations, the button bar: 185, 235, plus 15.
inline constexpr int kHeadHeight = 40;
inline constexpr int kGoodsHeight = 85;
inline constexpr int kImageSide = 65;
inline constexpr int kBarHeight = 50;
inline constexpr double kPriceBottomPlain = 15.5;
inline constexpr double kPriceBottomDistribution = 12.5;
inline constexpr double kPriceAreaPlain = 50;
inline constexpr double kPriceAreaDistribution = 65;
inline constexpr double kHeadFontSize = 14;

// Pages.
inline constexpr double kTitleMenuWidth = 150;
inline constexpr double kTitleMenuHeight = 44;
inline constexpr double kTipsHeight = 30;
inline constexpr double kTabMinWidth = 96; // five characters of 16 points and their margins

// Search pages: the search row, and the grid of status shortcuts.
inline constexpr int kSearchRowHeight = 50;
inline constexpr int kTypeButtonWidth = 110;
inline constexpr int kGridItemWidth = 100;
inline constexpr int kGridItemHeight = 30;
inline constexpr int kGridLineSpacing = 20;
inline constexpr int kGridInsetTop = 20;
inline constexpr int kGridInsetBottom = 20;
} // namespace ECRightsListStyle
