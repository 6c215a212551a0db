#pragma once
// Colours, fonts and metrics of the settlement pages and their modules. Hex colours without the
// mark; theme colours by their colour-map id.

#include "QNStyleKit.h"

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
inline void setTextColor(QWidget *view, const QColor &color)
{
    if (!view || !color.isValid())
        return;
    QPalette pal = view->palette();
    pal.setColor(QPalette::WindowText, color);
    pal.setColor(QPalette::Text, color);
    pal.setColor(QPalette::ButtonText, color);
    view->setPalette(pal);
}
inline void setBackground(QWidget *view, const QColor &color)
{
    if (!view)
        return;
    QPalette pal = view->palette();
    pal.setColor(QPalette::Window, color);
    pal.setColor(QPalette::Base, color);
    pal.setColor(QPalette::Button, color);
    view->setPalette(pal);
    view->setAutoFillBackground(true);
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
