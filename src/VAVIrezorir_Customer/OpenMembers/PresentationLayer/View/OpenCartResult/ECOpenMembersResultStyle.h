#pragma once
// Colours and metrics of the membership and recharge result page, its rows, its button panel
// and the key-value row the add-data form shares. Hex colours without the mark; theme colours
// by their colour-map id; sizes in points.

#include "ECCustomerStyle.h"

#include <QColor>
#include <QFont>

namespace ECOpenMembersResultStyle {
using ECCustomerStyle::hex;
using ECCustomerStyle::paint;
using ECCustomerStyle::setTextColor;
using ECCustomerStyle::theme;
inline QColor white() { return hex(ECCustomerStyle::kWhiteHex); }
// The page's sizes are whole pixels, taken as given; never bold.
inline QFont systemFont(int points) { return ECCustomerStyle::appPixelFont(points); }

using ECCustomerStyle::kTitleHex;
inline constexpr const char *kValueHex = "8A8A8F";
inline constexpr const char *kBorderHex = "CACCD1";

// The key-value row.
inline constexpr int kInfoFont = 14;
inline constexpr int kInfoSide = 15;
inline constexpr int kInfoKeyWidth = 80;
inline constexpr int kInfoLinkInset = 30;
inline constexpr int kInfoArrow = 15;
inline constexpr int kInfoRowHeight = 40;

// The page.
inline constexpr int kEstimatedRowHeight = 50;
inline constexpr double kHairline = 0.01;
inline constexpr int kInfoFooter = 15;
inline constexpr int kBarHeight = 60;
inline constexpr int kBarHeightHomeIndicator = 94;

// The other-operations panel.
inline constexpr int kPanelFixed = 71;
inline constexpr int kPanelColumns = 3;
inline constexpr int kPanelButtonWidth = 85;
inline constexpr int kPanelButtonHeight = 30;
inline constexpr int kPanelColumnStep = 100;
inline constexpr int kPanelRowStep = 45;
inline constexpr int kPanelTop = 15;
inline constexpr int kPanelButtonFont = 15;
inline constexpr int kPanelButtonRadius = 15;
inline constexpr int kPanelTagBase = 100;

// The failure row.
inline constexpr int kErrorWrapInset = 70;
} // namespace ECOpenMembersResultStyle
