/*
 * Gives the rows one set of fonts, colours and pixel sizes, all inline so that several source
 * files can include them. A colour constant goes through hex() to become a QColor, and
 * setTextColor() puts such a colour on a widget.
 */
#pragma once
// Colours and metrics of the payment result page and its rows. Hex colours without the mark;
// theme colours by their colour-map id.

#include "QNStyleKit.h"

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QWidget>

namespace ECSettlementResultStyle {
inline QColor hex(const char *text) { return QNStyleKit::hex(text, QColor(Qt::black)); }
using QNStyleKit::theme;
inline QColor white() { return hex("FFFFFF"); }
inline QFont systemFont(int pixels, bool bold = false)
{
    return QNStyleKit::font(QNStyleKit::Family::AppDefault, pixels, QNStyleKit::Pixels::AsGiven,
                            QNStyleKit::boldWeight(bold));
}
// Which palette role colours the text depends on the widget: labels use WindowText, entry fields
// Text and buttons ButtonText, so all three are set. Starting from the widget's own palette keeps
// its other roles.
inline void setTextColor(QWidget *view, const QColor &color)
{
    QPalette pal = view->palette();
    pal.setColor(QPalette::WindowText, color);
    pal.setColor(QPalette::Text, color);
    pal.setColor(QPalette::ButtonText, color);
    view->setPalette(pal);
}

inline constexpr const char *kKeyHex = "191919";
// The white bottom button's title.
inline constexpr const char *kBlackHex = "000000";
inline constexpr const char *kValueHex = "8A8A8F";
inline constexpr const char *kFailHex = "FF5050";

// The info and error cells both build on these values, so a change here moves both kinds of row.
inline constexpr int kInfoFontPixels = 14;
inline constexpr int kInfoSide = 15;
inline constexpr int kInfoKeyWidth = 80;
inline constexpr int kInfoRowHeight = 35;
inline constexpr int kEstimatedRowHeight = 50;

// The bar height fits the button values below: 10 above the button, 40 for the button and 10 left
// under it. The radius of 20 is half the button height, so these need to change together.
inline constexpr int kBarHeight = 60;
inline constexpr int kBarHomeIndicator = 34;
inline constexpr int kButtonHeight = 40;
inline constexpr int kButtonSide = 15;
inline constexpr int kButtonGap = 10;
inline constexpr int kButtonTop = 10;
inline constexpr int kButtonRadius = 20;
} // namespace ECSettlementResultStyle
