#pragma once
// Colours, fonts and metrics of the new-retail goods rows, their operation panel and the goods
// search header. Theme colours by their colour-map id; hex colours without the mark.

#include "ECGoodsRowStyle.h"

namespace ECNRGoodsListStyle {
using namespace ECGoodsRowStyle;

inline constexpr const char *kButtonTitleHex = "191919";
inline constexpr const char *kPanelHex = "FFFFFFF2"; // the operation panel: white at 95 %
inline constexpr const char *kSearchHeaderHex = "EAEBED";

// The goods row.
inline constexpr int kRowHeight = 100;
inline constexpr double kSectionHeaderHeight = 5;
inline constexpr double kSectionFooterHeight = 0.1;
inline constexpr int kImageSize = 80;
inline constexpr int kBadgeHeight = 18;
// The strip buttons: 60 by 80, their bottom 1 point above the row's bottom; the lead and tail
// spacing by how many buttons are left.
inline constexpr int kStripButtonWidth = 60;
inline constexpr int kStripButtonHeight = 80;
inline constexpr int kStripBottomGap = 1;
inline constexpr int kStripSpacing4 = 10;
inline constexpr int kStripSpacing3 = 30;
inline constexpr int kStripSpacing2 = 50;
inline constexpr double kStripTitleSize = 13;

// The search header.
inline constexpr int kSearchHeaderHeight = 30;
inline constexpr int kSearchHeaderRadius = 5;
inline constexpr double kSearchHeaderFontSize = 15;
} // namespace ECNRGoodsListStyle
