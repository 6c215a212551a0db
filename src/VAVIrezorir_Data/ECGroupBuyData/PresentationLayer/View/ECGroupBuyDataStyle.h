#pragma once
// Colours, fonts and metrics of the group leader's data pages. Hex colours without the mark.

#include "ECBasicStyle.h"

#include <QString>

namespace ECGroupBuyDataStyle {
using ECBasicStyle::hex;
using ECBasicStyle::setBackground;
using ECBasicStyle::setTextColor;
using ECBasicStyle::systemFont;
using ECBasicStyle::theme;

// A row's fade as after-sale rows come and go, as long as the table's own fade-in of a row.
inline constexpr double kRowFadeSeconds = 0.25;
inline QColor white() { return hex("FFFFFF"); }
inline QColor titleText() { return hex("191919"); }
inline QColor detailText() { return hex("8A8A8F"); }
inline QColor minusText() { return hex("FF5050"); }
inline QColor ground() { return hex("F5F5F5"); }
inline QColor line() { return hex("EEEEEE"); }

// The customer ranking's rank colours: gold, silver and bronze, then grey.
inline QString customRankColour(qint64 rank)
{
    switch (rank) {
    case 1: return QStringLiteral("F4C535");
    case 2: return QStringLiteral("9797A1");
    case 3: return QStringLiteral("D1956A");
    default: return QStringLiteral("AFAFB6");
    }
}

// Rankings: a white card inset from the page.
inline constexpr int kRankTableTop = 10;
inline constexpr int kRankTableSide = 15;
inline constexpr double kRankTableRadius = 10;
inline constexpr int kCustomRowHeight = 90;
inline constexpr int kGoodsRowHeight = 60;
inline constexpr int kGoodsHeaderHeight = 48;
inline constexpr int kNavTop = 44; // status bar (20) and bar (44) of a phone without a notch

// Rewards page.
inline constexpr int kAwardBottomSpace = 50;
inline constexpr int kAwardShortScreen = 480;

// Ledger rows.
inline constexpr int kMonthRowHeight = 55;
inline constexpr int kOrderRowHeight = 65;
inline constexpr int kRightsRowHeight = 65;
inline constexpr int kLastRightsRowHeight = 75;
inline constexpr int kMoneyRightPlain = 15;
inline constexpr int kMoneyRightWithIndicator = 42;
inline constexpr const char *kRankTitleColor = "AFAFB6";
} // namespace ECGroupBuyDataStyle
