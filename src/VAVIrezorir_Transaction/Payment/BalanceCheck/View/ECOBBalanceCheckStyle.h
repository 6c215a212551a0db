#pragma once
// Colours and metrics of the balance-use check pop-up, its QR cells and its cancel
// confirmation. Hex colours without the mark; theme colours by their colour-map id.

#include "QNStyleKit.h"

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QWidget>

namespace ECOBBalanceCheckStyle {
inline QColor hex(const char *text) { return QNStyleKit::hex(text, QColor(Qt::black)); }
using QNStyleKit::theme;
inline QFont font(int pixels, bool bold = false)
{
    return QNStyleKit::font(QNStyleKit::Family::AppDefault, pixels, QNStyleKit::Pixels::AsGiven,
                            QNStyleKit::boldWeight(bold));
}
inline void textColor(QWidget *view, const QColor &color)
{
    QPalette pal = view->palette();
    pal.setColor(QPalette::WindowText, color);
    pal.setColor(QPalette::ButtonText, color);
    view->setPalette(pal);
}
inline void fill(QWidget *view, const QColor &color)
{
    view->setAutoFillBackground(true);
    QPalette pal = view->palette();
    pal.setColor(QPalette::Window, color);
    view->setPalette(pal);
}

inline constexpr const char *kTipGreyHex = "8A8A8F";
inline constexpr const char *kTipErrorHex = "FF5050";
inline constexpr const char *kTitleHex = "191919";
inline constexpr const char *kWhiteHex = "FFFFFF";
inline constexpr const char *kOverlayHex = "000000";
inline constexpr double kOverlayAlpha = 0.7;
inline constexpr double kSideAlpha = 0.3;
inline constexpr double kSideScale = 0.85;

inline constexpr int kPanelHeight = 470;
inline constexpr int kNotchExtra = 34;
inline constexpr int kCancelBottom = 15;
inline constexpr int kItemSide = 240;
inline constexpr int kItemGap = 15;
inline constexpr double kSideInset = 67.5;
inline constexpr int kOverlayFontPixels = 18;
inline constexpr int kOverlayLineHeight = 25;
} // namespace ECOBBalanceCheckStyle
