#pragma once
// Colours, fonts and metrics of the customer group page: its blocks, the fans and members bar,
// the distribution buttons, the pie and its legend. Hex colours without the mark.

#include "ECBasicStyle.h"

#include <QColor>
#include <QFont>

namespace ECStatisticsCustomerGroupStyle {
using ECBasicStyle::hex;
using ECBasicStyle::setBackground;
using ECBasicStyle::setTextColor;
using ECBasicStyle::systemFont;
using ECBasicStyle::theme;

inline constexpr int kSideMargin = 15;

// Blocks, top to bottom.
inline constexpr int kHeaderHeight = 44;
inline constexpr int kTotalTop = 44;
inline constexpr int kTotalHeight = 20;
inline constexpr double kTotalFontSize = 14;
inline constexpr int kScalTop = 72;
inline constexpr int kScalHeight = 30;
inline constexpr int kScalWidthInset = 30 + 20; // the bar is the screen width less these
inline constexpr int kNewCustomerTop = 112;
inline constexpr int kLegendLeft = 115;
inline constexpr int kLegendTitleWidth = 100; // the legend is the screen width less 30 and this
inline constexpr int kLegendHeight = 40;
inline constexpr int kWaveTopGap = 44;
inline constexpr int kWaveHeight = 210;
inline constexpr int kAverageTop = 376;
inline constexpr int kAverageRowHeight = 20;
inline constexpr int kAverageTitleWidth = 120;
inline constexpr int kAverageValueWidth = 200;
inline constexpr int kAverageWaveTop = 446;
inline constexpr int kPastryTop = 666;
inline constexpr int kPastryTitlesWidth = 190;
inline constexpr int kPastryTitlesHeight = 42;
inline constexpr int kPieTop = 716;
inline constexpr int kPieSize = 180;
inline constexpr int kPieLegendTop = 726;
inline constexpr int kContentHeight = 916;
inline constexpr double kCenterCircleRadius = 55;
inline QColor pageGround() { return hex("FFFFFF"); }
inline QColor labelText() { return theme("kMain_three"); }

// The fans and members bar: captions and shares above, the two bars below, one from each side.
inline constexpr int kScalLabelHeight = 14;
inline constexpr int kScalCaptionWidth = 30;
inline constexpr int kScalShareWidth = 60;
inline constexpr int kScalBarTop = 18;
inline constexpr int kScalBarHeight = 12;
inline constexpr double kScalFontSize = 11;
inline QColor fansText() { return hex("127262"); }
inline QColor membersText() { return hex("4A23DD"); }
inline QColor noShareText() { return theme("kMain_four"); }
inline QColor fansBar() { return hex("00C9A9"); }
inline QColor membersBar() { return hex("6A42FF"); }
inline QColor barTrack() { return hex("F0F0F5"); }

// New-customer legend items.
inline constexpr int kLegendItemStep = 75;
inline constexpr int kLegendItemWidth = 70;
inline constexpr int kLegendLabelTop = 10;
inline constexpr int kLegendLabelWidth = 40;
inline constexpr int kLegendLabelHeight = 20;
inline constexpr int kLegendImageGap = 2;
inline constexpr int kLegendImageTop = 16;
inline constexpr int kLegendImageWidth = 20;
inline constexpr int kLegendImageHeight = 8;
inline constexpr double kLegendFontSize = 13;

// Chart colours: the new-customer lines in order, the average ticket line.
inline QColor firstLine() { return theme("kMain_one"); }
inline QColor secondLine() { return hex("00C9A9"); }
inline QColor thirdLine() { return hex("6A42FF"); }

// The distribution buttons: 45 x 22 pills, right to left from x 145.
inline constexpr int kPillRight = 190;
inline constexpr int kPillWidth = 45;
inline constexpr int kPillStep = 55;
inline constexpr int kPillTop = 10;
inline constexpr int kPillHeight = 22;
inline constexpr double kPillRadius = 11;
inline constexpr double kPillFontSize = 12;
inline QColor pillBorder() { return hex("E1E0E6"); }
inline QColor pillSelectedBorder() { return theme("kMain_one"); }
inline QColor pillTitle() { return theme("kMain_four"); }
inline QColor pillSelectedTitle() { return theme("kMain_one"); }

// The pie's legend: 140 x 160, rows 40 high.
inline constexpr int kLegendWidth = 140;
inline constexpr int kLegendViewHeight = 160;
inline constexpr int kLegendRowHeight = 40;
inline constexpr int kSwatchSize = 8;
inline constexpr int kSwatchTop = 16;
inline constexpr int kRowTitleLeft = 14;
inline constexpr int kRowTitleWidth = 76;
inline constexpr int kRowShareWidth = 50;
inline constexpr double kRowFontSize = 12;
inline QColor rowSeparator() { return theme("kAssist_seven"); }
// The four distribution colours, in order.
inline QList<QColor> distributionColours() { return {hex("4B9EFF"), hex("FFBB13"), hex("CBCDD1"), hex("85D958")}; }
} // namespace ECStatisticsCustomerGroupStyle
