#pragma once
// Colours, fonts and metrics of the material promotion views. Hex colours without the mark.

#include "ECBasicStyle.h"

namespace ECMaterialGeneralizeStyle {
using ECBasicStyle::hex;
using ECBasicStyle::setBackground;
using ECBasicStyle::setTextColor;
using ECBasicStyle::systemFont;

// The list header band (the list's own ground shows in the 10 points below the band).
inline constexpr int kHeaderHeight = 60;
inline constexpr int kHeaderBandHeight = 50;
inline QColor headerBand() { return hex("FFFFFF"); }
inline QColor searchGround() { return hex("F5F6F8"); }
inline QColor placeholderText() { return hex("9FA0A8"); }
inline constexpr int kSearchTop = 7;
inline constexpr int kSearchLeft = 10;
inline constexpr int kSearchRightGap = 55;
inline constexpr int kSearchHeight = 32;
inline constexpr double kSearchRadius = 16;
inline constexpr int kMagnifierLeft = 7;
inline constexpr int kMagnifierSize = 20;
inline constexpr int kPlaceholderGap = 5;
inline constexpr int kPlaceholderHeight = 21;
inline constexpr double kPlaceholderFontSize = 15;
inline constexpr int kFilterSize = 32;
inline constexpr double kFilterRadius = 16;
inline constexpr int kFilterRightGap = 15;

// The material rows (cards on the list's ground).
inline constexpr int kCardMarginH = 12;
inline constexpr int kCardMarginV = 6;
inline constexpr int kCardPadding = 10;
inline constexpr double kCardRadius = 5;
inline constexpr int kCoverSide = 90;
inline constexpr int kShopCoverSide = 80;
inline constexpr int kShareButtonSide = 30;
inline constexpr double kTitleFontSize = 14;
inline constexpr double kLineFontSize = 12;
inline constexpr int kShopTextInset = 150; // the shop page's description wraps at screen width less this
inline constexpr int kActivityCoverThumb = 300;
inline constexpr int kThumbQuality = 70;
inline QColor cardGround() { return hex("FFFFFF"); }
inline QColor lineText() { return hex("9FA0A8"); }
inline QColor titleText() { return hex("333333"); }
inline QColor progressText() { return hex("FF6A00"); }
inline const char *listGroundTheme() { return "kAssist_sex"; }

// The material search pages.
inline constexpr int kSearchBarHeight = 50;
inline constexpr int kSearchFieldLeft = 15;
inline constexpr int kSearchFieldRightGap = 55;
inline constexpr int kSearchFieldHeight = 30;
inline constexpr double kSearchFieldRadius = 15;
inline constexpr int kSearchLeftViewWidth = 37;
inline constexpr int kSearchLeftViewHeight = 32;
inline constexpr int kSearchMagnifierLeft = 10;
inline constexpr int kSearchMagnifierTop = 5;
inline constexpr int kSearchMagnifierSide = 22;
inline constexpr int kSearchButtonWidth = 50;
inline constexpr int kSearchButtonHeight = 30;
inline constexpr double kSearchFontSize = 15;
inline constexpr int kSearchListOverlap = 10;
inline constexpr int kSearchListTop = 20; // a list in search mode starts this far below the page top
inline QColor searchBar() { return hex("FFFFFF"); }
inline const char *searchButtonTheme() { return "kMain_three"; }
} // namespace ECMaterialGeneralizeStyle
