#pragma once
// Metrics, colours and fonts of the after-sale detail page, its cells, the return-logistics
// entry and its input rows.

#include "QNStyleKit.h"

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QWidget>

namespace ECRightsDetailStyle {
inline constexpr const char *kWhite = "kMain_white";
inline constexpr const char *kBlack = "kMain_black";
inline constexpr const char *kGrey = "kMain_four";
inline constexpr const char *kAccent = "kMain_one";
inline constexpr const char *kGreyFill = "kAssist_sex";
inline constexpr const char *kLine = "kAssist_seven";
inline constexpr const char *kFooterText = "kAssist_one";

inline QColor goodsPanel() { return QNStyleKit::hex("F9F9F9", Qt::white); }
inline QColor buyerLine() { return QNStyleKit::hex("E1E0E6", Qt::lightGray); }
inline QColor theme(const char *id) { return QNStyleKit::theme(id); }
// Fills a view's background with one colour.
inline void paint(QWidget *view, const QColor &colour)
{
    view->setAutoFillBackground(true);
    QPalette palette = view->palette();
    palette.setColor(QPalette::Window, colour);
    view->setPalette(palette);
}
inline QFont font(double size, bool bold = false)
{
    return QNStyleKit::font(QNStyleKit::Family::System, size, QNStyleKit::Pixels::Rounded, QNStyleKit::boldWeight(bold));
}

// The detail page.
constexpr double kRowHeight = 100;
constexpr double kEstimatedRowHeight = 50;
constexpr double kSpacerHeight = 15;
constexpr double kNoneHeight = 0.01;
constexpr int kBarHeight = 60;
constexpr int kBarHeightWithSafeArea = 94;
constexpr double kGoodsCellHeight = 150;
constexpr double kGoodsCellHeightWithoutOrder = 118;
constexpr double kPictureRowHeight = 80;
constexpr double kLogisticsRowHeight = 60;
constexpr double kLogisticsStepHeight = 80;
constexpr double kPromptRowHeight = 50;
constexpr int kGoodsPicture = 70;
// The note under the table: a 56-point band with a 36-point label.
constexpr int kFooterHeight = 56;
constexpr int kFooterLabelHeight = 36;
constexpr double kFooterFontSize = 14;
constexpr int kMargin = 15;

// The evidence pictures.
constexpr int kPictureCount = 5;
constexpr int kSmallPicture = 40;
constexpr int kPicture = 60;

// The return-logistics entry.
constexpr double kInputRowHeight = 50;
constexpr double kBuyerHeaderHeight = 60;
constexpr int kInputTitleWidth = 90;
constexpr int kInputFieldMinWidth = 100;

constexpr int kToastType = 2;
constexpr double kToastSeconds = 2.0;
} // namespace ECRightsDetailStyle
