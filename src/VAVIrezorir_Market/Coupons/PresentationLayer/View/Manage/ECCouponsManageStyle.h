#pragma once
// Colours, fonts and sizes of the coupon management list (a dark page): the tabs, the cards and
// the empty state. Hex colours without the mark.

#include "QNStyleKit.h"
#include "QNStylePalette.h"

#include <QColor>
#include <QFont>

namespace ECCouponsManageStyle {
inline QColor hex(const char *text) { return QNStyleKit::hex(text, QColor(Qt::black)); }
inline QFont textFont(double size, bool bold = false)
{
    return QNStyleKit::font(QNStyleKit::Family::AppDefault, size, QNStyleKit::Pixels::Rounded, QNStyleKit::boldWeight(bold));
}
using QNStylePalette::setBackground;
using QNStylePalette::setTextColor;

inline constexpr const char *kPageHex = "161922";
inline constexpr const char *kTabSelectedHex = "E6E6E6";
inline constexpr const char *kTabNormalHex = "999999";
inline constexpr double kTabLineHeight = 2;
inline constexpr double kTabLineWidth = 30;

inline constexpr const char *kPriceHex = "FF1C66";
inline constexpr const char *kGreyHex = "999999";
inline constexpr const char *kBrightHex = "E6E6E6";
inline constexpr const char *kLimitedTextHex = "FF1C66";
inline constexpr const char *kLimitedBackHex = "3A1E2C";
inline constexpr const char *kButtonHex = "3D424D";
inline constexpr const char *kRemoveButtonHex = "373740";
inline constexpr const char *kButtonTextHex = "E6E6E6";
inline constexpr const char *kEmptyButtonHex = "686ADB";

inline constexpr double kPriceSize = 25;
inline constexpr double kPriceSignSize = 16;
inline constexpr double kSmallTextSize = 12;
inline constexpr double kTitleSize = 15;
inline constexpr int kRowHeight = 156;
inline constexpr int kHeaderSpacer = 8;
inline constexpr int kEmptyRaise = 84;
inline constexpr int kBackgroundLeftCap = 120;
inline constexpr int kBackgroundTopCap = 10;
} // namespace ECCouponsManageStyle
