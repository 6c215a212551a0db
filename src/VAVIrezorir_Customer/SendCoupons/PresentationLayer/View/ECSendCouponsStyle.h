#pragma once
// Colours, fonts and metrics of the coupon-sending views: the coupon row with its count stepper
// and the chosen-coupon sheet. Hex colours without the mark.

#include "QNImageAsset.h"
#include "QNStyleKit.h"
#include "QNStylePalette.h"

#include <QColor>
#include <QFont>
#include <QString>

namespace ECSendCouponsStyle {
inline QColor hex(const char *text, const QColor &fallback = QColor(Qt::black))
{
    return QNStyleKit::hex(text, fallback);
}
inline QFont couponFont(double size, bool bold = false)
{
    return QNStyleKit::font(QNStyleKit::Family::Cjk, size, QNStyleKit::Pixels::Rounded, QNStyleKit::boldWeight(bold));
}
using QNStylePalette::setBackground;
using QNStylePalette::setTextColor;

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
} // namespace ECSendCouponsStyle
