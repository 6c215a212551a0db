#pragma once
// Colours, fonts and metrics of the store data overview's views: the indicator grid and its
// header, the funnel, the goods ranking and the trend chart cell. Hex colours without the mark,
// theme colours by colour-map id, sizes in points. The table's row heights are the view
// model's (ECStatisticsDataOverViewModel), which computes them without layout. GUI thread.

#include "ECBasicStyle.h"

namespace ECStatisticsDataOverviewStyle {
using ECBasicStyle::hex;
using ECBasicStyle::setBackground;
using ECBasicStyle::setTextColor;
using ECBasicStyle::systemFont;
using ECBasicStyle::theme;

// Theme ids.
inline constexpr const char *kMainColour = "kMain_one";
inline constexpr const char *kTitleText = "kMain_two";
inline constexpr const char *kSecondText = "kMain_three";
inline constexpr const char *kLightText = "kMain_four";
inline constexpr const char *kLine = "kAssist_seven";
inline constexpr const char *kLightGround = "kAssist_sex";
inline QColor white() { return hex("FFFFFF"); }
inline QColor upRed() { return hex("FF4D4F"); }
inline QColor headingGround() { return hex("F7F7FA"); }

// Section headers (50 high): title and explanation button.
inline constexpr int kHeaderTitleLeft = 15;
inline constexpr int kHeaderTitleHeight = 22;
inline constexpr double kHeaderTitleFontSize = 16;
inline constexpr int kDesButtonSize = 24;
inline constexpr int kDesButtonGap = 2;
inline constexpr int kHeaderRight = 15;
inline constexpr double kUpdateTimeFontSize = 12;

// Indicator items.
inline constexpr double kItemNameFontSize = 13;
inline constexpr double kItemValueFontSize = 18;
inline constexpr double kItemRatioFontSize = 12;
inline constexpr int kItemNameTop = 12;
inline constexpr int kItemNameHeight = 18;
inline constexpr int kItemValueTop = 34;
inline constexpr int kItemValueHeight = 26;
inline constexpr int kItemRatioTop = 64;
inline constexpr int kItemRatioHeight = 16;
inline constexpr int kItemArrowSize = 12;
inline constexpr int kItemArrowGap = 2;
inline constexpr int kItemRight = 5;
// Leading insets by column (leftType 0, 1, 2).
inline constexpr int kLeftInsetFirst = 15;
inline constexpr int kLeftInsetSecond = 20;
inline constexpr int kLeftInsetThird = 35;

// Funnel: three stages from wide to narrow, rates at the joins and the whole on the right.
inline constexpr int kFunnelTop = 20;
inline constexpr int kFunnelStageHeight = 80;
inline constexpr int kFunnelLeft = 15;
inline constexpr int kFunnelWidthShare = 60; // percent of the cell width for the widest stage
inline constexpr int kFunnelStep = 30;       // each stage this much narrower on both sides
inline constexpr double kFunnelNameFontSize = 12;
inline constexpr double kFunnelValueFontSize = 18;
inline constexpr double kFunnelRateFontSize = 12;
inline QColor funnelStage(int stage)
{
    switch (stage) {
    case 0: return hex("1D72FF");
    case 1: return hex("4C8FFF");
    default: return hex("7BADFF");
    }
}

// Goods ranking header: title and explanation on the left, three kind buttons on the right.
inline constexpr int kKindButtonWidth = 64;
inline constexpr int kKindButtonHeight = 24;
inline constexpr int kKindButtonGap = 8;
inline constexpr double kKindButtonFontSize = 12;
inline constexpr double kKindButtonRadius = 12;

// Goods rows.
inline constexpr int kRankLeft = 15;
inline constexpr int kRankWidth = 28;
inline constexpr int kGoodsImageLeft = 48;
inline constexpr int kGoodsImageSize = 40;
inline constexpr int kGoodsTitleLeft = 98;
inline constexpr int kGoodsCountWidth = 90;
inline constexpr double kRankFontSize = 15;
inline constexpr double kGoodsTitleFontSize = 13;
inline constexpr double kGoodsCountFontSize = 14;
inline constexpr double kHeadingFontSize = 12;
inline constexpr int kHeadingBandTop = 10;
inline constexpr int kHeadingBandHeight = 35;

// Trend chart cell: tab row, legend band, chart band.
inline constexpr int kTabRowSide = 15;
inline constexpr double kTabRowHeight = 45.5;
inline constexpr int kTabButtonHeight = 45;
inline constexpr double kTabFontSize = 13;
inline constexpr int kTabGap = 20;
inline constexpr int kTabContentTrail = 15;
inline constexpr int kUnderlineWidth = 15;
inline constexpr int kUnderlineHeight = 3;
inline constexpr int kUnderlineBelowCentre = 10;
inline QColor tabText() { return hex("61616A"); }
inline QColor underline() { return hex("007AFF"); }
inline constexpr int kLegendTop = 46;
inline constexpr int kLegendHeight = 30;
inline constexpr int kChartBandTop = 80;
inline constexpr int kChartBandHeight = 231;
inline constexpr int kChartSide = 15;
inline constexpr int kChartHeight = 210;
inline constexpr const char *kDefaultLineColour = "2589FF";
// A legend entry: the mark (a ring between two short lines) and the text.
inline constexpr int kLegendMarkLine = 6;
inline constexpr int kLegendMarkRing = 8;
inline constexpr int kLegendTextGap = 4;
inline constexpr int kLegendEntryTrail = 12;
inline constexpr double kLegendFontSize = 12;
} // namespace ECStatisticsDataOverviewStyle
