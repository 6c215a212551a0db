#pragma once
// Colours and metrics of the recharge page, its rows and its bottom bar. Hex colours without the
// mark; sizes in points.

#include "ECCustomerStyle.h"

#include <QFont>

namespace ECRechargeStyle {
using ECCustomerStyle::hex;
using ECCustomerStyle::paint;
using ECCustomerStyle::setTextColor;
using ECCustomerStyle::theme;
inline QFont systemFont(int points, bool bold = false) { return ECCustomerStyle::appPixelFont(points, bold); }

inline constexpr const char *kTextHex = "191919";
inline constexpr const char *kPlaceholderHex = "CACCD1";
inline constexpr const char *kBalanceHex = "8A8A8F";
inline constexpr const char *kSelectedHex = "2589FF";
inline constexpr const char *kUnselectedHex = "F7F7FA";
inline constexpr int kSide = 15;
inline constexpr int kRowHeight = 50;
inline constexpr int kCustomAmountHeight = 111;
inline constexpr int kBarHeight = 60;
inline constexpr int kHomeIndicator = 34;
inline constexpr int kGiftLine = 30;
inline constexpr int kSectionGap = 10;
inline constexpr int kActivityHeader = 48;
inline constexpr double kNoFooter = 0.01;
} // namespace ECRechargeStyle
