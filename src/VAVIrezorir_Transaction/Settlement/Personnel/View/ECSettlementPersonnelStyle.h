#pragma once
// Colours, fonts and metrics of the personnel module's pages: the guide picker and search, the
// ID-card rows and selection page, the pickup-point sheet. Hex colours without the mark; theme
// colours by their colour-map id.

#include "ECSettlementStyle.h"

namespace ECSettlementPersonnelStyle {
using ECSettlementStyle::hex;
using ECSettlementStyle::setBackground;
using ECSettlementStyle::setTextColor;
using ECSettlementStyle::systemFont;
using ECSettlementStyle::theme;

inline constexpr const char *kMainOneId = "kMain_one";
inline constexpr const char *kWhite = "FFFFFF";
inline constexpr const char *kBlack = "000000";
inline constexpr const char *kNameText = "191919";
inline constexpr const char *kDarkText = "111111";
inline constexpr const char *kDetailText = "8A8A8F";
inline constexpr const char *kButtonBorder = "CACCD1";
inline constexpr const char *kBarShadow = "616681";
inline constexpr const char *kSheetBackground = "F7F7FA";
inline constexpr const char *kChosenBorder = "2589FF";
inline constexpr const char *kSeparator = "E4E4EE";

// Bottom bars with one round button.
inline constexpr int kBottomBarHeight = 60;
inline constexpr int kHomeIndicator = 34;
inline constexpr int kBarButtonSide = 15;
inline constexpr int kBarButtonTop = 10;
inline constexpr int kBarButtonHeight = 40;
inline constexpr int kBarButtonRadius = 20;

// Guide rows and search bar.
inline constexpr double kGuideRowHeight = 70;
inline constexpr int kSearchBarHeight = 50;

// ID-card list rows.
inline constexpr double kIDCardRowHeight = 88;

// Pickup-point sheet.
inline constexpr double kSheetMaxShare = 0.8;
inline constexpr int kSheetTitleHeight = 50;
inline constexpr int kSheetCancelHeight = 40;
inline constexpr int kSheetCancelHeightNotched = 74;
inline constexpr double kSheetDim = 0.3;
} // namespace ECSettlementPersonnelStyle
