#pragma once
// Metrics, colours and fonts of the after-sale operation pages (the refuse-reason page and the
// agree/refuse confirmation of a suit) and of the suit's group rows.

#include "QNStyleKit.h"

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QWidget>

namespace ECRightsOperationStyle {
inline constexpr const char *kWhite = "kMain_white";
inline constexpr const char *kBlack = "kMain_black";
inline constexpr const char *kGrey = "kMain_four";
inline constexpr const char *kAccent = "kMain_one";
inline constexpr const char *kGreyFill = "kAssist_sex";
inline constexpr const char *kLine = "kAssist_seven";
inline constexpr const char *kNoticeText = "kMain_two";

inline QColor theme(const char *id) { return QNStyleKit::theme(id); }
inline void paint(QWidget *view, const QColor &colour)
{
    view->setAutoFillBackground(true);
    QPalette palette = view->palette();
    palette.setColor(QPalette::Window, colour);
    view->setPalette(palette);
}
inline void textColour(QWidget *view, const QColor &colour)
{
    QPalette palette = view->palette();
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::Text, colour);
    view->setPalette(palette);
}
inline QFont font(double size, bool bold = false)
{
    return QNStyleKit::font(QNStyleKit::Family::System, size, QNStyleKit::Pixels::Rounded, QNStyleKit::boldWeight(bold));
}

constexpr int kMargin = 15;
constexpr int kBottomHeight = 60;
constexpr int kBottomSafeArea = 34;
constexpr int kBarHeightWithSafeArea = 94;
constexpr int kReasonHeight = 120;
constexpr int kReasonLimit = 200;
constexpr int kButtonHeight = 40;

// The confirmation page.
constexpr double kGoodsRowHeight = 80;
constexpr double kTextRowHeight = 40;
constexpr double kSpacerHeight = 15;
constexpr double kNoneHeight = 0.01;
constexpr int kHeaderHeight = 85;
constexpr int kFooterHeight = 455;
constexpr int kGoodsPicture = 60;

constexpr int kToastType = 2;
constexpr double kToastSeconds = 2.0;
} // namespace ECRightsOperationStyle
