#pragma once
// Colours and metrics of the after-sale list rows, the management page and the search pages.
// Hex colours without the mark; theme colours by their colour-map id.

#include "ECTSPublicStyle.h"

namespace ECRightsListStyle {
using ECTSPublicStyle::hex;
using ECTSPublicStyle::setTextColor;
using ECTSPublicStyle::systemFont;
using ECTSPublicStyle::theme;

inline constexpr const char *kMainOneId = "kMain_one";
inline constexpr const char *kMainBlackId = "kMain_black";
inline constexpr const char *kMainWhiteId = "kMain_white";
inline constexpr const char *kAssistOneId = "kAssist_one";
inline constexpr const char *kAssistSexId = "kAssist_sex";
inline constexpr const char *kGoodsBlockHex = "F9F9F9";
inline constexpr const char *kTitleHex = "191919";
inline constexpr const char *kSubTextHex = "8A8A8F";
inline constexpr const char *kSpacerHex = "F7F7FA";
inline constexpr const char *kLineHex = "E1E0E6";

// Rows: a 10-point gap, the type and status line, the goods panel, the refund line (taller with
// a distribution status) and, with operations, the button bar: 185, 235, plus 15.
inline constexpr int kSide = 15;
inline constexpr int kTopDeadZone = 20; // a row's top points take no touch
inline constexpr int kRowGap = 10;
inline constexpr int kHeadHeight = 40;
inline constexpr int kGoodsHeight = 85;
inline constexpr int kImageSide = 65;
inline constexpr int kLineHeight = 17;
inline constexpr int kBarHeight = 50;
inline constexpr double kPriceBottomPlain = 15.5;
inline constexpr double kPriceBottomDistribution = 12.5;
inline constexpr double kPriceAreaPlain = 50;
inline constexpr double kPriceAreaDistribution = 65;
inline constexpr double kFontSize = 13;
inline constexpr double kHeadFontSize = 14;

// Pages.
inline constexpr int kToastType = 2;
inline constexpr double kToastSeconds = 2.0;
inline constexpr double kTitleMenuWidth = 150;
inline constexpr double kTitleMenuHeight = 44;
inline constexpr double kTipsHeight = 30;
inline constexpr double kTabMinWidth = 96; // five characters of 16 points and their margins

// Search pages: the search row, and the grid of status shortcuts.
inline constexpr int kSearchRowHeight = 50;
inline constexpr int kTypeButtonWidth = 110;
inline constexpr int kGridItemWidth = 100;
inline constexpr int kGridItemHeight = 30;
inline constexpr int kGridLineSpacing = 20;
inline constexpr int kGridInsetTop = 20;
inline constexpr int kGridInsetBottom = 20;
} // namespace ECRightsListStyle
