#pragma once
// Colours and metrics of the open-membership page, its card tiles, its bottom bar and the
// coupon fold-out. Hex colours without the mark; sizes in points.

#include "ECCustomerStyle.h"

#include <QFont>
#include <QColor>

namespace ECOpenMembersStyle {
using ECCustomerStyle::hex;
using ECCustomerStyle::paint;
using ECCustomerStyle::setTextColor;
using ECCustomerStyle::theme;
// The page's sizes are whole pixels, taken as given.
inline QFont systemFont(int points, bool bold = false) { return ECCustomerStyle::appPixelFont(points, bold); }

inline constexpr const char *kTextHex = "191919";
inline constexpr const char *kFixedHex = "8A8A8F";
using ECCustomerStyle::kPlaceholderHex;
inline constexpr const char *kSelectedTitleHex = "FFFFFF";
inline constexpr const char *kUnselectedTitleHex = "8A8A8F";
inline constexpr const char *kUnselectedSubTitleHex = "000000";

inline constexpr int kRowHeight = 50;
inline constexpr int kSide = 15;
inline constexpr int kTileGap = 15;
inline constexpr int kBarHeight = 60;
inline constexpr int kHomeIndicator = 34;
inline constexpr int kGiftLine = 30;
inline constexpr int kPayButtonHeight = 40;
inline constexpr int kCouponRowHeight = 70;
inline constexpr int kCouponSheetMaxRows = 5;
inline constexpr const char *kRowBackgroundHex = "FFFFFF";
inline constexpr const char *kGiftHex = "FF5050";
inline constexpr const char *kOmCouponValueHex = "2589FF";
inline constexpr const char *kOmCouponCardHex = "F7F7FA";
inline constexpr QColor couponsBackdropColor(int alpha) { return QColor(0, 0, 0, alpha); }
} // namespace ECOpenMembersStyle
