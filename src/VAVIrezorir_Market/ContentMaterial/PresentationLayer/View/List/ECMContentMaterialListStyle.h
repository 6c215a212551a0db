#pragma once
// Colours, fonts and metrics of the material list page, its keyword search page and the
// conditions bar above the list. Hex colours without the mark; theme colours by their
// colour-map id.

#include "ECBasicStyle.h"

namespace ECMContentMaterialListStyle {
using ECBasicStyle::hex;
using ECBasicStyle::theme;
using ECBasicStyle::systemFont;
using ECBasicStyle::setBackground;

// List page: the page and table ground, the gap above each card.
inline constexpr const char *kPageBackgroundId = "kAssist_sex";
inline constexpr double kSectionHeaderHeight = 10;
inline constexpr double kSectionFooterHeight = 0.001;
inline constexpr double kEstimatedRowHeight = 10;
// Toasts the page adds itself last this long.
inline constexpr double kToastSeconds = 2;

// Conditions bar.
inline constexpr int kBarHeight = 50;
inline QColor barBackground() { return hex("FFFFFF"); }
inline QColor fieldBackground() { return hex("F5F6F8"); }
inline QColor placeholderText() { return hex("9FA0A8"); }
inline constexpr double kFieldLeft = 10;
inline constexpr double kFieldRightGap = 98.5;
inline constexpr int kFieldHeight = 32;
inline constexpr double kFieldRadius = 16;
inline constexpr int kSearchIconLeft = 5;
inline constexpr int kSearchIconSize = 22;
inline constexpr int kTextLeftGap = 5;
inline constexpr int kTextRightGap = 10;
inline constexpr double kPlaceholderFontSize = 15;
inline constexpr int kImageButtonSize = 32;
inline constexpr double kImageButtonRadius = 16;
inline constexpr int kImageButtonGap = 10;

// Keyword search page.
inline constexpr int kSearchBarHeight = 50;
} // namespace ECMContentMaterialListStyle
