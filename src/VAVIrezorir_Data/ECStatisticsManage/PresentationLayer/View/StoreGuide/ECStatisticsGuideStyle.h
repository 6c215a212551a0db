#pragma once
// Colours, fonts and metrics of the guide performance pages' cards and rows. Hex colours
// without the mark.

#include "ECBasicStyle.h"

namespace ECStatisticsGuideStyle {
using ECBasicStyle::hex;
using ECBasicStyle::setBackground;
using ECBasicStyle::setTextColor;
using ECBasicStyle::systemFont;
using ECBasicStyle::theme;

// Cards: a light ground inset from the page's edges, rounded at their first and last rows.
inline QColor cardGround() { return hex("F7F7FA"); }
inline QColor pageGround() { return hex("FFFFFF"); }
inline constexpr int kCardInset = 15;
inline constexpr double kCardRadius = 5;
inline constexpr int kCardPadding = 15;
inline constexpr int kTopSpaceHeight = 20;
inline constexpr int kBottomSpaceHeight = 5;

// Rows.
inline constexpr int kSectionHeaderHeight = 50;
inline constexpr int kSalesCardHeight = 170;
inline constexpr int kSalesCardNoTargetHeight = 145;
inline constexpr int kFollowRowHeight = 64;
inline constexpr int kTaskRowHeight = 60;
inline constexpr int kRankingRowHeight = 50;
inline constexpr int kRankingHeaderRowHeight = 40;
inline constexpr int kTotalsRowHeight = 90;
inline constexpr int kRingSize = 100;
inline constexpr int kPoperSize = 40;
inline constexpr int kBadgeSize = 24;
inline constexpr int kNameLeft = 60;
inline constexpr int kProgressHeight = 6;

inline QColor titleText() { return theme("kMain_two"); }
inline QColor secondaryText() { return theme("kMain_three"); }
inline QColor tertiaryText() { return theme("kMain_four"); }
inline QColor accent() { return theme("kMain_one"); }
inline QColor separator() { return theme("kAssist_seven"); }
inline QColor track() { return theme("kAssist_sex"); }

// The ring's two segments.
inline constexpr const char *kSalesSegment = "2589FF";
inline constexpr const char *kDeliverySegment = "1ADCE5";

// A sideways table's scroll indicator: a phone's thin grey bar along its foot.
inline constexpr const char *kExcelIndicatorHex = "A6A6A6";
inline constexpr int kExcelIndicatorThickness = 3;
inline constexpr int kExcelIndicatorMargin = 2;
inline constexpr int kExcelIndicatorMinLength = 36;
inline constexpr const char *kCalculateGradientEnd = "4CBEFF";
inline constexpr const char *kShoperListBackground = "FFFFFF";
inline constexpr const char *kExcelLineHex = "E1E0E6";
inline constexpr const char *kExcelDefaultTextHex = "61616A";
inline constexpr const char *kExcelSelectedRowHex = "2589FF1A";
inline constexpr const char *kLoopProgressStart = "21E8F4";
inline constexpr const char *kShoperTitle = "191919";
inline constexpr const char *kShoperDetail = "A6A9AF";
inline constexpr const char *kShoperLine = "E1E0E6";
inline constexpr const char *kShoperCard = "F7F7FA";
} // namespace ECStatisticsGuideStyle
