/*
 * Holds the sizes and colours that the page's layout code reads, with small helpers that apply a
 * colour through the widget's palette instead of a style sheet.
 */
#pragma once
// Colours and metrics of the customer QR code page. Hex colours without the mark.

#include "QNStyleKit.h"

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QWidget>

namespace ECSendCustomerQRCodeStyle {
inline QColor hex(const char *text) { return QNStyleKit::hex(text, QColor(Qt::black)); }
inline QFont font(int pixels, bool bold = false)
{
    return QNStyleKit::font(QNStyleKit::Family::AppDefault, pixels, QNStyleKit::Pixels::AsGiven,
                            QNStyleKit::boldWeight(bold));
}
// A plain child widget does not paint its Window colour by itself, so auto fill has to be switched
// on along with the palette change.
inline void fill(QWidget *view, const QColor &color)
{
    view->setAutoFillBackground(true);
    QPalette pal = view->palette();
    pal.setColor(QPalette::Window, color);
    view->setPalette(pal);
}
// QLabel draws its text with the WindowText role.
inline void textColor(QWidget *view, const QColor &color)
{
    QPalette pal = view->palette();
    pal.setColor(QPalette::WindowText, color);
    view->setPalette(pal);
}

inline constexpr const char *kBackgroundHex = "F2F2F6";
inline constexpr const char *kTitleHex = "191919";
inline constexpr const char *kHintHex = "8A8A8F";
inline constexpr const char *kCardHex = "FFFFFF";
// Share of the screen height; kCardSideRatio is a share of the width.
inline constexpr double kTitleTopRatio = 0.081;
inline constexpr double kCardSideRatio = 0.127;
inline constexpr int kAmountGap = 10;
inline constexpr int kCardGap = 30;
inline constexpr int kCodeInset = 30;
// Used twice: between card and hint, and as the column's bottom margin.
inline constexpr int kHintGap = 20;
inline constexpr int kCardRadius = 10;
inline constexpr int kThumbTimeoutMs = 5000;
} // namespace ECSendCustomerQRCodeStyle
