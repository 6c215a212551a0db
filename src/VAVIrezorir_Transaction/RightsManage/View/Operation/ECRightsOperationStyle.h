#pragma once
// Metrics, colours and fonts of the after-sale operation pages (the refuse-reason page and the
// agree/refuse confirmation of a suit) and of the suit's group rows.

#include "ECRightsStyle.h"

namespace ECRightsOperationStyle {
using namespace ECRightsStyle;

inline constexpr const char *kNoticeText = "kMain_two";

inline void textColour(QWidget *view, const QColor &colour)
{
    QPalette palette = view->palette();
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::Text, colour);
    view->setPalette(palette);
}

constexpr int kBottomHeight = 60;
constexpr int kBottomSafeArea = 34;
constexpr int kReasonHeight = 120;
constexpr int kReasonLimit = 200;
constexpr int kButtonHeight = 40;

// The confirmation page.
constexpr double kGoodsRowHeight = 80;
constexpr double kTextRowHeight = 40;
constexpr int kHeaderHeight = 85;
constexpr int kFooterHeight = 455;
constexpr int kGoodsPicture = 60;
} // namespace ECRightsOperationStyle
