#pragma once
// Colours and metrics of the promotion-suit views and pages. Hex colours without the mark; theme
// colours by their colour-map id. Fonts and colour helpers are the goods tab's.

#include "ECOpenBillStyle.h"

namespace ECActivitySuitStyle {
inline constexpr const char *kMainOneId = "kMain_one";
inline constexpr const char *kMainTwoId = "kMain_two";
inline constexpr const char *kMainThreeId = "kMain_three";
inline constexpr const char *kMainFourId = "kMain_four";
inline constexpr const char *kPageGreyId = "kAssist_sex";
inline constexpr const char *kWhiteHex = "FFFFFF";
inline constexpr const char *kShadowHex = "616681";
inline constexpr const char *kDiscountFillHex = "FFF3DF";

inline constexpr int kBarContentHeight = 50;
inline constexpr int kBarHeightWithSafeArea = 84;
inline constexpr int kBarButtonWidth = 90;
inline constexpr int kBarButtonHeight = 40;
inline constexpr int kDiscountLineHeight = 30;
inline constexpr int kTitleBarHeight = 60;
inline constexpr int kGoodsRowHeight = 90;
inline constexpr int kStepperWidth = 90;
inline constexpr int kStepperHeight = 24;
inline constexpr const char *kSkuArrowImage = "ECNav_arrow_down_ban";
} // namespace ECActivitySuitStyle
