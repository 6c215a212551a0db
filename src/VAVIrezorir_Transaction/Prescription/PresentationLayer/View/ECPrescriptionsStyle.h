/*
 * Gathers compile-time constants, so views and height calculations draw on the same numbers. The
 * colour strings are of two kinds that cannot be swapped: the names ending in Id go to theme(),
 * those ending in Hex go to hex(). The using lines bring those helpers into this namespace.
 */
#pragma once
// Colours and metrics of the prescription pages and views: hex colours without the mark, theme
// colours by their colour-map id, sizes in design points.

#include "QNStyleHelpers.h"

#include <QColor>
#include <QFont>

namespace ECPrescriptionsStyle {
using QNStyleHelpers::hex;
using QNStyleHelpers::theme;
using QNStyleHelpers::systemFont;
using QNStyleHelpers::setTextColor;

inline constexpr const char *kMainOneId = "kMain_one";
inline constexpr const char *kMainThreeId = "kMain_three";
inline constexpr const char *kMainFourId = "kMain_four";
inline constexpr const char *kMainWhiteId = "kMain_white";
inline constexpr const char *kAssistSexId = "kAssist_sex";
inline constexpr const char *kAssistSevenId = "kAssist_seven";

inline constexpr const char *kGoodsContentHex = "F9F9F9";
inline constexpr const char *kTitleHex = "191919";
inline constexpr const char *kSubTextHex = "8A8A8F";

// List rows, headers and footers.
inline constexpr double kGoodsRowHeight = 82;
// Two less than the other rows: three rows take 82 + 82 + 80 = 244, or 82 * 3 - 2.
inline constexpr double kGoodsLastRowHeight = 80;
inline constexpr double kHeaderHeight = 50;
inline constexpr double kHeaderTopSpace = 20;
inline constexpr double kFooterHeight = 50;
// Under half a point, so the footer view's rounding turns it into 0.
inline constexpr double kFooterButtonsTop = 0.2;
// The header view casts this to int, so a fractional part would be dropped there.
inline constexpr double kMargin = 15;

// Goods cell.
inline constexpr double kGoodsImageSide = 60;
inline constexpr double kGoodsImageTop = 10;
inline constexpr double kGoodsTitleHeight = 36;
inline constexpr double kGoodsSpaceHeight = 10;
inline constexpr double kGoodsTitleFontSize = 14;
inline constexpr double kGoodsSubFontSize = 12;

// Header texts.
inline constexpr double kHeaderTitleFontSize = 13;
// Kept apart from the title size, which also sets the subtitle, so the status can change alone.
inline constexpr double kHeaderStatusFontSize = 13;

// Search page.
inline constexpr double kSearchRowHeight = 50;
inline constexpr double kSearchFieldHeight = 32;
inline constexpr double kSearchInset = 10;
inline constexpr double kSearchFontSize = 14;
inline constexpr double kTypeButtonWidth = 86;
inline constexpr double kTypeArrowWidth = 16;
inline constexpr double kSearchButtonWidth = 44;
inline constexpr double kClearButtonSpace = 25;
inline constexpr double kNavigationBarHeight = 44;
} // namespace ECPrescriptionsStyle
