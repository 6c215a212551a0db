#pragma once
// Colours, fonts and metrics of the appointment detail, the handling sheet with its amount
// pop-up and the associated-order page. Hex colours without the mark; theme colours by their
// colour-map id.

#include "ECBasicStyle.h"

namespace ECApptHandleStyle {
using ECBasicStyle::hex;
using ECBasicStyle::theme;
using ECBasicStyle::systemFont;
using ECBasicStyle::setBackground;
using ECBasicStyle::setTextColor;

inline constexpr const char *kMainOneId = "kMain_one";
inline constexpr const char *kMainTwoId = "kMain_two";
inline constexpr const char *kMainThreeId = "kMain_three";
inline constexpr const char *kMainFourId = "kMain_four";
inline constexpr const char *kWhite = "FFFFFF";
inline constexpr const char *kPageGrey = "F7F7FA";
inline constexpr const char *kLine = "EAEBED";
inline constexpr const char *kGoodsTitle = "111111";

inline constexpr int kHomeIndicator = 34;
inline constexpr int kSide = 15;

// The handling sheet.
inline constexpr double kSheetHeight = 250;
inline constexpr double kSheetBackdropAlpha = 0.7;
inline constexpr double kSheetSlideSeconds = 0.2;
inline constexpr int kSheetTitleHeight = 50;
inline constexpr int kSheetChoiceHeight = 50;
inline constexpr int kSheetCloseSide = 44;

// The amount pop-up.
inline constexpr double kPopBackdropAlpha = 0.5;
inline constexpr int kPopWidth = 300;
inline constexpr int kPopHeight = 180;
inline constexpr int kPopRadius = 8;
inline constexpr int kPopFieldHeight = 44;
inline constexpr int kPopButtonHeight = 48;

// The detail page.
inline constexpr double kDetailHeaderHeight = 15;
inline constexpr int kDetailBarHeight = 60;
inline constexpr int kDetailButtonHeight = 40;
inline constexpr int kDetailButtonRadius = 20;

// The associated-order page.
inline constexpr double kAolHeaderHeight = 55;
inline constexpr double kAolGoodsHeight = 82;
inline constexpr double kAolFooterHeight = 40;
inline constexpr int kAolBarHeight = 60;
inline constexpr int kAolImageSide = 62;
inline constexpr int kAolMarkSide = 22;
} // namespace ECApptHandleStyle
