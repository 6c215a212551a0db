#pragma once
// Colours and metrics of the recharge page's amount grid, own-amount entry, activity lines and
// remark row. Hex colours without the mark; sizes in points.

#include "ECCustomerStyle.h"

#include <QFont>

namespace ECRechargeCellsStyle {
using ECCustomerStyle::hex;
using ECCustomerStyle::paint;
using ECCustomerStyle::setTextColor;
using ECCustomerStyle::theme;
inline QFont font(int points, bool bold = false) { return ECCustomerStyle::appPixelFont(points, bold); }

inline constexpr const char *kTextHex = "191919";
inline constexpr const char *kBalanceHex = "8A8A8F";
inline constexpr const char *kPlaceholderHex = "CACCD1";
inline constexpr const char *kSelectedHex = "2589FF";
inline constexpr const char *kSelectedTitleHex = "FFFFFF";
inline constexpr const char *kButtonHex = "F7F7FA";
inline constexpr const char *kPageId = "kAssist_sex";

inline constexpr int kSide = 15;
// The amount grid: three to a row under a 54-point title band, 70 points a row.
inline constexpr int kGridTop = 54;
inline constexpr int kGridRow = 70;
inline constexpr int kItemHeight = 55;
inline constexpr int kItemRadius = 5;
inline constexpr int kColumns = 3;
// The own-amount cell's height on the page.
inline constexpr int kCustomCellHeight = 111;
} // namespace ECRechargeCellsStyle
