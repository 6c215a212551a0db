#pragma once
// Colours, fonts and metrics of the material card and its parts: title bar, folded text, media
// area, goods or activity card and footer. Sizes in points; "scaled" ones go through
// ECRatioValue at use. Hex colours without the mark; theme colours by their colour-map id.

#include "ECBasicStyle.h"

namespace ECMContentMaterialCellStyle {
using ECBasicStyle::hex;
using ECBasicStyle::theme;
using ECBasicStyle::systemFont;
// Text, window text and button text alike: labels and buttons draw with any of them.
using ECBasicStyle::setTextColor;

// The card's stack.
constexpr double kTitleTop = 5;
constexpr double kTitleHeight = 42;
constexpr double kGoodsHorizontalInset = 15;
constexpr double kGoodsTopGap = 10;
constexpr double kGoodsHeight = 55;
constexpr double kFooterHeight = 55;
constexpr double kSideMargin = 15;

// Title bar.
constexpr double kTitleFontSize = 15;
constexpr double kCollectButtonWidth = 64;
constexpr double kCollectButtonHeight = 28;
constexpr double kCollectIconSize = 16;
constexpr double kCollectFontSize = 12;
// Taps on any collect button closer than this to the last accepted one are ignored.
constexpr qint64 kCollectDebounceMs = 500;
inline QColor titleText() { return hex("191919"); }
inline QColor collectText() { return hex("8A8A8F"); }

// Text with folding.
constexpr double kTextFontSize = 14;
constexpr int kFoldLineCount = 5;
// Added to each line of the fold height, so a text of exactly five lines stays unfolded.
constexpr double kFoldLineExtra = 0.5;
constexpr double kFoldButtonTop = 5;
constexpr double kFoldButtonHeight = 20;
constexpr double kFoldButtonWidth = 40;
constexpr double kTextBottom = 10; // the space between the text part and what follows
inline QColor detailText() { return hex("191919"); }
inline const char *foldButtonColour() { return "kMain_one"; }

// Media area.
constexpr double kSinglePictureWidth = 180; // scaled
constexpr double kVideoCoverWidth = 232; // scaled
constexpr double kGridGap = 5.5;
constexpr double kGridOuter = 30 + 11; // both margins and both gaps of a three-column row
constexpr double kPictureCornerRadius = 5;
constexpr double kVideoBadgeInset = 10;
constexpr double kVideoBadgeHeight = 16;
constexpr double kVideoBadgeRadius = 8;
constexpr double kVideoBadgePlayLeft = 5;
constexpr double kVideoBadgeRight = 7;
constexpr double kVideoBadgeFontSize = 12;
inline QColor videoBadgeBackground() { return hex("00000080"); } // black at half opacity
inline QColor videoBadgeText() { return hex("FFFFFF"); }

// Goods or activity card.
constexpr double kGoodsPictureInset = 5;
constexpr double kGoodsPictureSize = 45;
constexpr double kGoodsTextLeft = 58;
constexpr double kGoodsTitleTop = 6;
constexpr double kGoodsTitleHeight = 20;
constexpr double kGoodsDetailTop = 30;
constexpr double kGoodsDetailHeight = 18;
constexpr double kGoodsTitleRightWithLookup = 65;
constexpr double kGoodsTitleRightPlain = 10;
constexpr double kGoodsPriceFontSize = 14; // bold
constexpr double kGoodsTimeFontSize = 12;
constexpr double kGoodsTitleFontSize = 13;
constexpr double kGoodsRewardGap = 8;
constexpr double kGoodsRewardFontSize = 11;
constexpr double kGoodsCornerRadius = 4;
constexpr double kLookupWidth = 50;
constexpr double kLookupHeight = 24;
constexpr double kLookupRight = 10;
inline QColor goodsBackground() { return hex("F7F7FA"); }
inline QColor goodsTitleText() { return hex("191919"); }
inline QColor goodsPriceText() { return hex("E10404"); }
inline QColor goodsTimeText() { return hex("8A8A8F"); }
inline QColor rewardTipText() { return hex("FF8239"); }
inline QColor rewardText() { return hex("FF8239"); }
inline const char *lookupColour() { return "kMain_one"; }

// Footer.
constexpr double kFooterIconSize = 14;
constexpr double kFooterGap = 5;
constexpr double kFooterSepWidth = 1;
constexpr double kFooterSepHeight = 10;
constexpr double kFooterFontSize = 12;
constexpr double kShareButtonWidth = 72;
constexpr double kShareButtonHeight = 28;
inline QColor footerText() { return hex("8A8A8F"); }
inline QColor footerSeparator() { return hex("E5E5E5"); }
inline QColor cardBackground() { return hex("FFFFFF"); }
inline const char *shareButtonColour() { return "kMain_one"; }
} // namespace ECMContentMaterialCellStyle
