#pragma once
// Colours, fonts and metrics of the micro-mall goods screens: the goods row, its operation
// panel, the two bottom bars of the management page and its floating add button. Theme colours
// by their colour-map id; hex colours without the mark.

#include "ECGoodsRowStyle.h"

namespace ECGoodsListStyle {
using namespace ECGoodsRowStyle;

inline constexpr const char *kMainTwoId = "kMain_two";
inline constexpr const char *kAssistOneId = "kAssist_one";
inline constexpr const char *kAssistSexId = "kAssist_sex";
inline constexpr const char *kAssistSevenId = "kAssist_seven";
// The operation panel: black at 70 % over a white row, drawn opaque so the row's price and
// counts never show through its titles.
inline constexpr const char *kPanelHex = "4D4D4D";

// The goods row.
inline constexpr int kRowHeight = 130;
inline constexpr int kImageSize = 100;
inline constexpr int kBadgeHeight = 20;
inline constexpr int kBadgeRadius = 4;
inline constexpr int kPanelButtonWidth = 60;
inline constexpr int kPanelButtonHeight = 50;

// The bars.
inline constexpr int kBatchBarHeight = 50;
inline constexpr int kOperationBarHeight = 80;
inline constexpr int kSafeAreaBottom = 34;
inline constexpr int kCancelSpacingWide = 122;
inline constexpr int kCancelSpacingNarrow = 30;
inline constexpr int kBarButtonWidth = 80;
inline constexpr int kBarButtonHeight = 34;
} // namespace ECGoodsListStyle
