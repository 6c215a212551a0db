#pragma once
// Colours, fonts and metrics of the settlement's delivery module and its cells. Hex colours
// without the mark; theme colours by their colour-map id.

#include "ECBasicStyle.h"

namespace ECSettlementDeliveryStyle {
using ECBasicStyle::hex;
using ECBasicStyle::theme;
using ECBasicStyle::systemFont;
using ECBasicStyle::setBackground;
using ECBasicStyle::setTextColor;

inline constexpr const char *kWhite = "FFFFFF";
inline constexpr const char *kBlack = "000000";
inline constexpr const char *kTitleText = "191919";
inline constexpr const char *kDetailText = "61616A";
inline constexpr const char *kRequireText = "FF5050";
inline constexpr const char *kRedDot = "FF5050";
inline constexpr const char *kPlaceholder = "B2B2B2";
inline constexpr const char *kMainOneId = "kMain_one";
inline constexpr const char *kMainThreeId = "kMain_three";
inline constexpr const char *kMainFourId = "kMain_four";

inline constexpr int kSide = 15;
inline constexpr int kArrowSize = 22;
} // namespace ECSettlementDeliveryStyle
