#pragma once
// Colours and metrics of the pickup customer's order pages: the order card (header, goods lines,
// pickup details), the separator row, the bottom bar and the stock-up hint. Hex colours without
// the mark; theme colours by their colour-map id. Sizes in points.

#include "ECTSPublicStyle.h"

#include <QFontDatabase>

namespace ECVerificationOrderStyle {
using ECTSPublicStyle::hex;
using ECTSPublicStyle::systemFont;
using ECTSPublicStyle::theme;
using ECTSPublicStyle::setTextColor;
using QNStylePalette::setBackground;

// The price's digit face; the bold system face where it is not installed.
inline QFont digitFont(double size)
{
    const QString family = QStringLiteral("DIN Alternate");
    if (!QFontDatabase::hasFamily(family))
        return systemFont(size, true);
    QFont font(family);
    font.setPixelSize(qMax(1, int(size + 0.5)));
    font.setWeight(QFont::Bold);
    return font;
}

inline constexpr const char *kMainWhiteId = "kMain_white";
inline constexpr const char *kAssistSexId = "kAssist_sex";
inline constexpr const char *kAssistSevenId = "kAssist_seven";

inline constexpr const char *kTextHex = "212121";
inline constexpr const char *kBlueHex = "1D72FF";
inline constexpr const char *kGreyHex = "9E9E9E";
inline constexpr const char *kRightsHex = "FA2C19";
inline constexpr const char *kRowTitleHex = "757575";
inline constexpr const char *kTipBackgroundHex = "F5F5F5";
inline constexpr const char *kTipTextHex = "2A6AE9";

inline constexpr int kToastType = 2;
inline constexpr double kToastSeconds = 2.0;

inline constexpr double kMargin = 14;
inline constexpr double kSelectImageSide = 16;

// Order card.
inline constexpr double kCardHeaderHeight = 44;
inline constexpr double kOrderNumberGap = 8;
inline constexpr double kOrderNumberWidth = 200;
inline constexpr double kStateMaxWidth = 100;
inline constexpr double kGoodsLineHeight = 96;
inline constexpr double kCardDetailsHeight = 110;
inline constexpr double kTableHeaderHeight = 0.1;

// Goods line.
inline constexpr double kGoodsImageSide = 72;
inline constexpr double kGoodsImageTop = 12;
inline constexpr double kGoodsImageRadius = 4;
inline constexpr double kGoodsTitleGap = 14;
inline constexpr double kGoodsTitleTop = 2;
inline constexpr double kGoodsTitleToPrice = 12;
inline constexpr double kGoodsPriceMinWidth = 30;
inline constexpr double kGoodsCountTop = 4;
inline constexpr double kGoodsCountMaxWidth = 50;
inline constexpr double kGoodsSkuBottom = 2;
inline constexpr double kGoodsSkuToState = 15;
inline constexpr double kGoodsStateMinWidth = 40;

// Pickup details.
inline constexpr double kDetailRowLeft = 19;
inline constexpr double kDetailRowWidth = 220;
inline constexpr double kDetailRowHeight = 14;
inline constexpr double kDetailFirstTop = 14;
inline constexpr double kDetailRowGap = 8;
inline constexpr double kDetailRightGap = 25;
inline constexpr double kRowTitleWidth = 65;
inline constexpr double kRowContentGap = 6;
inline constexpr double kRowContentLess = 18;

// Separator row.
inline constexpr double kSectionRowHeight = 44;
inline constexpr double kSectionCountGap = 2;

// Bottom bar.
inline constexpr double kBarHeight = 54;
inline constexpr double kHomeIndicator = 34;
inline constexpr double kSelectLabelGap = 10;
inline constexpr double kButtonWidth = 100;
inline constexpr double kButtonHeight = 40;
inline constexpr double kButtonRadius = 4;

// Stock-up hint.
inline constexpr double kTipHeight = 32;
inline constexpr double kTipImageGap = 5;
inline constexpr double kTipIconSide = 14;
inline constexpr double kCloseSide = 16;
} // namespace ECVerificationOrderStyle
