#pragma once
// Colours and metrics of the recharge page, its rows, its cells (amount grid, own-amount entry,
// activity lines, remark row) and its bottom bar. Hex colours without the mark; sizes in points.

#include "ECCustomerStyle.h"

#include <QFont>

namespace ECRechargeStyle {
using ECCustomerStyle::hex;
using ECCustomerStyle::paint;
using ECCustomerStyle::setTextColor;
using ECCustomerStyle::theme;
inline QFont systemFont(int points, bool bold = false) { return ECCustomerStyle::appPixelFont(points, bold); }

inline constexpr const char *kTextHex = ECCustomerStyle::kTitleHex;
using ECCustomerStyle::kPlaceholderHex;
inline constexpr const char *kBalanceHex = "8A8A8F";
inline constexpr const char *kSelectedHex = "2589FF";
inline constexpr const char *kSelectedTitleHex = ECCustomerStyle::kWhiteHex;
inline constexpr const char *kUnselectedHex = "F7F7FA";
inline constexpr const char *kPageId = "kAssist_sex";

inline constexpr int kSide = 15;
inline constexpr int kRowHeight = 50;
// The own-amount cell's height on the page.
inline constexpr int kCustomAmountHeight = 111;
inline constexpr int kBarHeight = 60;
inline constexpr int kHomeIndicator = 34;
inline constexpr int kGiftLine = 30;
inline constexpr int kSectionGap = 10;
inline constexpr int kActivityHeader = 48;
inline constexpr double kNoFooter = 0.01;

// The amount grid: three to a row under a 54-point title band, 70 points a row.
inline constexpr int kGridTop = 54;
inline constexpr int kGridRow = 70;
inline constexpr int kItemHeight = 55;
inline constexpr int kItemRadius = 5;
inline constexpr int kColumns = 3;
inline constexpr const char *kHeaderBackgroundHex = "FFFFFF";
} // namespace ECRechargeStyle
