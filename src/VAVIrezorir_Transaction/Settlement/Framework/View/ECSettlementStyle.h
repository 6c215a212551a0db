#pragma once
// Colours, fonts and metrics of the settlement pages and their modules. Hex colours without the
// mark; theme colours by their colour-map id.

#include "QNStyleKit.h"
#include "QNStylePalette.h"

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QWidget>

namespace ECSettlementStyle {
inline QColor hex(const char *text) { return QNStyleKit::hex(text, QColor(Qt::black)); }
using QNStyleKit::theme;
inline QFont systemFont(double size, bool bold = false)
{
    return QNStyleKit::font(QNStyleKit::Family::AppDefault, size, QNStyleKit::Pixels::Rounded,
                            QNStyleKit::boldWeight(bold));
}
using QNStylePalette::setTextColor;
// Buttons drawn on the view take the same fill.
inline void setBackground(QWidget *view, const QColor &color)
{
    QNStylePalette::setBackground(view, color, {QPalette::Button});
}

// Start-price warning strip.
inline constexpr const char *kStartPriceBackground = "FFDCDC";
inline constexpr const char *kStartPriceText = "FF5050";
inline constexpr const char *kWhite = "FFFFFF";
inline constexpr const char *kMainColorId = "kMain_one";
inline constexpr const char *kMainTwoId = "kMain_two";
inline constexpr const char *kMainThreeId = "kMain_three";
inline constexpr const char *kDimBackground = "000000";
} // namespace ECSettlementStyle
