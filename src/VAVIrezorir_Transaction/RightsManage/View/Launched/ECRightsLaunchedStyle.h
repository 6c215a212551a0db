/*
 * Gives the refund page's widgets one set of colour keys, lengths and palette helpers. The line
 * cell adds up the same constants when it predicts its height and when it places its rows, so a
 * changed length reaches both sums.
 */
#pragma once
// Metrics, colours and fonts of the merchant-started refund page and its line cell.

#include "QNStyleKit.h"

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QWidget>

namespace ECRightsLaunchedStyle {
inline constexpr const char *kWhite = "kMain_white";
inline constexpr const char *kTitle = "kMain_black";
inline constexpr const char *kTyped = "kMain_one";
inline constexpr const char *kType = "kMain_two";
inline constexpr const char *kUntyped = "kMain_four";
inline constexpr const char *kLine = "kAssist_seven";
inline constexpr const char *kGreyFill = "kAssist_sex";

inline QColor theme(const char *id) { return QNStyleKit::theme(id); }
inline QFont font(double size, bool bold = false)
{
    return QNStyleKit::font(QNStyleKit::Family::System, size, QNStyleKit::Pixels::Rounded, QNStyleKit::boldWeight(bold));
}
// A plain child widget does not fill its own background, so the Window colour would stay unseen
// without auto fill.
inline void paint(QWidget *view, const QColor &colour)
{
    view->setAutoFillBackground(true);
    QPalette palette = view->palette();
    palette.setColor(QPalette::Window, colour);
    view->setPalette(palette);
}
// Line edits draw with the Text role and labels with WindowText; setting both lets one helper
// serve either kind of widget.
inline void textColour(QWidget *view, const char *id)
{
    QPalette palette = view->palette();
    palette.setColor(QPalette::Text, theme(id));
    palette.setColor(QPalette::WindowText, theme(id));
    view->setPalette(palette);
}

// Margins and row lengths are in logical pixels; the fractional ones are summed as doubles before
// rounding.
constexpr int kMargin = 15;
constexpr int kGoodsHeight = 100;
constexpr int kPicture = 70;
constexpr int kCheck = 20;
constexpr double kFeePadding = 5.5;
constexpr int kRowHeight = 50;
constexpr int kMoneyTitleTop = 10;
constexpr int kMoneyTitleHeight = 18;
constexpr double kSeparator = 0.5;
constexpr int kMoneyFieldHeight = 30;
constexpr int kMoneyDesTop = 5;
constexpr int kMoneyDesBottom = 10;
constexpr int kFieldWidth = 120;
constexpr int kBarHeight = 60;
constexpr int kBarHeightWithSafeArea = 94;
constexpr double kEstimatedRowHeight = 250;
constexpr double kNoneHeight = 0.01;
} // namespace ECRightsLaunchedStyle
