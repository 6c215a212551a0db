#pragma once
// Colours and metrics of the order detail's drawn rows (goods block, operations row, ID-card
// photos, copy row, notice strip), the amount grid, the coupon-code sheet and the invoice page.
// Hex colours without the mark; theme colours by their colour-map id.

#include "ECTSPublicStyle.h"
#include <QColor>

namespace ECOrderDetailCellsStyle {
using ECTSPublicStyle::hex;
using ECTSPublicStyle::theme;

// Operations row.
inline constexpr const char *kOpLineHex = "E1E0E6";
inline constexpr const char *kOpBorderHex = "8A8A8F";
inline constexpr const char *kOpTextHex = "000000";
inline constexpr const char *kButtonWhiteHex = "FFFFFF";
inline constexpr double kOpSideInset = 15;
inline constexpr double kOpGap = 10;
inline constexpr double kOpButtonHeight = 30;
inline constexpr double kOpFontSize = 15;
inline constexpr double kOpRadius = 15;
inline constexpr double kOpRowHeight = 50;
inline constexpr double kOpLinePoints = 0.5; // button borders and the top line

// Goods block.
inline constexpr double kGoodsHeaderHeight = 40;
inline constexpr double kGoodsFooterHeight = 0.01;

// Separators, photo frames and strips.
inline constexpr const char *kSepLineHex = "E1E0E6";
inline constexpr const char *kPhotoFrameHex = "F7F7FA";
inline constexpr const char *kNoticeDefaultBackHex = "FFF7E6";
inline constexpr const char *kNoticeDefaultTextHex = "FA8C16";
inline constexpr const char *kNoticeErrorBackHex = "FFF1F0";
inline constexpr const char *kNoticeErrorTextHex = "F5222D";
inline constexpr double kNoticeRadius = 10;
inline constexpr double kNoticeHeight = 40;

// Amount grid.
inline constexpr double kDimensionArrowRight = 45;
inline constexpr double kDimensionPlainRight = 10;

// Coupon-code sheet.
inline constexpr const char *kCouponActiveHex = "61616A";
inline constexpr const char *kCouponInactiveHex = "CACCD1";
inline constexpr const char *kCouponTitleHex = "111111";
inline constexpr double kCouponDimAlpha = 0.5;
inline constexpr double kCouponSlideSeconds = 0.25;
inline constexpr QColor couponDimColor(int alpha) { return QColor(0, 0, 0, alpha); }
inline constexpr const char *kExtendedTrackingGreyHex = "E0E0E0";
inline constexpr const char *kFreightInsuranceLineHex = "E1E0E6";
} // namespace ECOrderDetailCellsStyle
