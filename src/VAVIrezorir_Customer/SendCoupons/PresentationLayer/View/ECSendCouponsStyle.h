#pragma once
// Colours, fonts and metrics of the coupon-sending views: the coupon row with its count stepper
// and the chosen-coupon sheet. Hex colours without the mark.

#include "QNImageAsset.h"
#include "QNStyleHelpers.h"
#include "QNStylePalette.h"

#include <QColor>
#include <QFont>
#include <QString>

namespace ECSendCouponsStyle {
using QNStyleHelpers::hex;
using QNStyleHelpers::setTextColor;
using QNStyleHelpers::theme;
// The coupons are drawn in the CJK face.
inline QFont couponFont(double size, bool bold = false) { return QNStyleHelpers::cjkFont(size, bold); }
// A fill that leaves the buttons on the view their own colour.
using QNStylePalette::setBackground;

inline constexpr const char *kTitleHex = "191919";
inline constexpr const char *kWhiteHex = "FFFFFF";
inline constexpr const char *kTableHex = "F7F7FA";
inline constexpr const char *kMaskHex = "0000004D"; // black at 30 %
inline constexpr const char *kStepperHex = "2589FF";

inline constexpr int kRowHeight = 105;
inline constexpr int kHeaderHeight = 50;
inline constexpr int kCloseSize = 20;
inline constexpr int kStepSize = 28;

inline const QString kPictureClose = QN_PICTURE("ECNRGoods_Fitter_close");
inline const QString kPictureSub = QN_PICTURE("ECSendCoupons_SubNormal");
inline const QString kPictureAdd = QN_PICTURE("ECSendCoupons_AddNormal");
inline const QString kPictureAddDisable = QN_PICTURE("ECSendCoupons_AddDisable");
inline const QString kPictureValueFailure = QN_PICTURE("ECSendCoupons_coupons_failure");
inline const QString kPictureArrow = QN_PICTURE("EC_Customer_arrow");
inline const QString kPictureBottomShadow = QN_PICTURE("EC_Bottom_Page_shadow");

// Theme ids.
inline constexpr const char *kRowBackgroundId = "kAssist_sex";
inline constexpr const char *kValueId = "kMain_three";
inline constexpr const char *kMainOneId = "kMain_one";

// Bottom sending bar and failed-send rows.
inline constexpr const char *kCustomerLineHex = "595961";
inline constexpr const char *kDividerHex = "E1E0E6";
inline constexpr const char *kSendDisabledHex = "BEDCFF";
inline constexpr const char *kSecondaryHex = "8A8A8F";
inline constexpr const char *kBandHex = "00000099"; // black at 60 %
inline constexpr double kBarHeight = 100;
inline constexpr double kBarHeightHomeIndicator = 143;
inline constexpr int kFailedRowHeight = 105;
} // namespace ECSendCouponsStyle
