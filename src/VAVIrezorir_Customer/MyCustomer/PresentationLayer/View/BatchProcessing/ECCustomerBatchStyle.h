#pragma once
// Colours, fonts and metrics of the customer book's batch choice: the batch bar under the list,
// the chosen-customer sheet and its rows. Theme colours by their colour-map id; hex colours
// without the mark.

#include "ECCustomerStyle.h"
#include "QNImageAsset.h"

#include <QFont>
#include <QString>
#include <QWidget>

namespace ECCustomerBatchStyle {
using ECCustomerStyle::hex;
using ECCustomerStyle::setBackground;
using ECCustomerStyle::setTextColor;
using ECCustomerStyle::theme;
// The design's system face and its "PingFangSC" faces all stand for the CJK face here.
inline QFont batchFont(double size, bool bold = false) { return ECCustomerStyle::cjkFont(size, bold); }

using ECCustomerStyle::kMainFourId;
using ECCustomerStyle::kMainOneId;
using ECCustomerStyle::kWhiteHex;
inline constexpr const char *kActionHex = "2589FF";
using ECCustomerStyle::kTitleHex;
inline constexpr const char *kCaptionHex = "A6A9AF";
inline constexpr const char *kLineHex = "E1E0E6";
inline constexpr const char *kSheetTableHex = "F7F7FA";
inline constexpr const char *kSheetMaskHex = "00000099"; // black at 60 %

// The coupon-sending bar.
inline constexpr const char *kCountHex = "595961";
inline constexpr const char *kSendDisabledHex = "BEDCFF";
inline constexpr int kSendBarHeight = 100;
inline constexpr int kSendBarSafeHeight = 143;
inline const QString kPictureBarShadow = QN_PICTURE("EC_Bottom_Page_shadow");

// The batch bar.
inline constexpr int kBarHeight = 50;
inline constexpr int kSafeAreaBottom = 34;
inline constexpr int kActionTagBase = 5609;
inline constexpr int kActionSpacing = 30;
inline constexpr int kActionHeight = 50;

// The chosen-customer row and sheet.
inline constexpr int kRowHeight = 50;
inline constexpr int kHeaderHeight = 50;
inline constexpr int kCheckSize = 20;
inline constexpr int kFooterHeight = 60;

inline const QString kPictureUnchosen = QN_PICTURE("ECSendCoupons_select_NL");
inline const QString kPictureChosen = QN_PICTURE("ECSendCoupons_select_HL");
inline const QString kPictureArrow = QN_PICTURE("EC_Customer_arrow");
inline const QString kPictureClose = QN_PICTURE("ECNRGoods_Fitter_close");
inline const QString kPictureBatch = QN_PICTURE("ECCustomer_batch_edit");
} // namespace ECCustomerBatchStyle
