#pragma once
// Colours, metrics and pictures of the coupon-sending page and what it opens (the face-to-face
// codes, the coupon detail with its goods and stores), on top of the coupon views' own style.
// Hex colours without the mark.

#include "ECSendCouponsStyle.h"

namespace ECSendCouponsPageStyle {
using namespace ECSendCouponsStyle;

inline constexpr const char *kFaceMaskHex = "00000099"; // black at 60 %
inline constexpr const char *kFaceGreyHex = "8A8A8F";
inline constexpr const char *kDotHex = "E1E0E6";
inline constexpr const char *kDotOnHex = "2589FF";
inline constexpr const char *kDetailTitleHex = "61616A";
inline constexpr const char *kDetailContentHex = "191919";
inline constexpr const char *kStoreTextHex = "000000";
inline constexpr const char *kEmptyLeadHex = "111111";

inline constexpr int kFacePagerHeight = 200;
inline constexpr int kListFooterHeight = 150;
inline constexpr int kBandHeight = 30;
inline constexpr int kTaskBandBottom = 105;

inline const QString kPictureSearch = QN_PICTURE("ECSendCoupons_search");
inline const QString kPictureFaceClose = QN_PICTURE("ECFaceSend_close");
inline const QString kPictureFacePre = QN_PICTURE("ECFaceSend_pre");
inline const QString kPictureFaceNext = QN_PICTURE("ECFaceSend_next");
} // namespace ECSendCouponsPageStyle
