#pragma once
// Colours, fonts and metrics of the settlement's delivery module, its cells and the
// delivery-time picker. Hex colours without the mark; theme colours by their colour-map id.

#include "QNStyleKit.h"
#include "QNStylePalette.h"

#include <QColor>
#include <QFont>

namespace ECSettlementDeliveryStyle {
inline QColor hex(const char *text) { return QNStyleKit::hex(text, QColor(Qt::black)); }
using QNStyleKit::theme;
inline QFont systemFont(double size, bool bold = false)
{
    return QNStyleKit::font(QNStyleKit::Family::AppDefault, size, QNStyleKit::Pixels::Rounded,
                            QNStyleKit::boldWeight(bold));
}
using QNStylePalette::setBackground;
using QNStylePalette::setTextColor;

inline constexpr const char *kWhite = "FFFFFF";
inline constexpr const char *kBlack = "000000";
inline constexpr const char *kTitleText = "191919";
inline constexpr const char *kDetailText = "61616A";
inline constexpr const char *kRequireText = "FF5050";
inline constexpr const char *kRedDot = "FF5050";
inline constexpr const char *kPlaceholder = "B2B2B2";
inline constexpr const char *kLine = "E4E4EE";
inline constexpr const char *kCancelText = "5A5D5C";
inline constexpr const char *kMainOneId = "kMain_one";
inline constexpr const char *kMainThreeId = "kMain_three";
inline constexpr const char *kMainFourId = "kMain_four";

inline constexpr int kSide = 15;
inline constexpr int kArrowSize = 22;
// The delivery-time picker: wheel, button bar, home-indicator strip.
inline constexpr int kWheelHeight = 250;
inline constexpr int kButtonHeight = 45;
inline constexpr int kHomeIndicator = 34;
inline constexpr double kAnimationDuration = 0.3;
} // namespace ECSettlementDeliveryStyle
