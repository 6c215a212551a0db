#pragma once
// Metrics and colours of the prescription detail, its goods block and picture grid, and of the
// review page. Hex colours without the mark; theme colours by their colour-map id.

#include "ECBasicStyle.h"

namespace ECPrescriptionDetailStyle {
using ECBasicStyle::hex;
using ECBasicStyle::setBackground;
using ECBasicStyle::setTextColor;
using ECBasicStyle::systemFont;
using ECBasicStyle::theme;

inline constexpr const char *kWhiteId = "kMain_white";
inline constexpr const char *kMainThreeId = "kMain_three";
inline constexpr const char *kSeparatorId = "kAssist_seven";

// The operation bar of both pages and the home-indicator area under it.
inline constexpr int kBarHeight = 60;
inline constexpr int kHomeIndicatorInset = 34;

// The detail's table.
inline constexpr double kEstimatedRowHeight = 50;
inline constexpr double kSectionHeaderHeight = 10;
inline constexpr double kSectionFooterHeight = 0.01;
inline constexpr double kCollapsedRowHeight = 0.01;
inline constexpr double kImageRowHeight = 80; // the picture row's own height

// The goods block: a header, then rows of 82 points (80 for the last).
inline constexpr double kGoodsHeaderHeight = 40;
inline constexpr double kGoodsRowHeight = 82;
inline constexpr double kGoodsLastRowHeight = 80;
inline constexpr double kGoodsBlockExtra = 38; // header minus the last row's missing gap

// The picture grid: 40-point pictures, four to a row, inside the screen width less these.
inline constexpr double kGridSide = 40;
inline constexpr int kGridColumns = 4;
inline constexpr double kGridRowGap = 10;
inline constexpr double kGridInsets = 15 + 60 + 10 + 15;
inline constexpr int kGridTitleLeft = 15;
inline constexpr int kGridTop = 15;
inline constexpr int kGridBottom = 15;
inline constexpr double kGridTitleFont = 14;

// The review page's picture leaves room for the bar and the home-indicator area.
inline constexpr int kReviewContentExtra = 10;
} // namespace ECPrescriptionDetailStyle
