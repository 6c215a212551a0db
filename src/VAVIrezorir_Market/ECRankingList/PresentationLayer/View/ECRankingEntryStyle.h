#pragma once
// Colours, fonts and metrics of the ranking activity's rules sheet, notice pop-up and float
// button. Hex texts resolve through the style kit; sizes in points.

#include "PZIphoneAdaptation.h"
#include "QNStyleHelpers.h"

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QWidget>

namespace ECRankingEntryStyle {
using QNStyleHelpers::hex;
inline QFont font(double size, bool bold = false) { return QNStyleHelpers::cjkFont(size, bold); }
inline void textColour(QWidget *widget, const QColor &color)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, color);
    widget->setPalette(palette);
}
// Fills the widget alone: its children (the rules' label, the close button) keep their own,
// clear backgrounds.
inline void paint(QWidget *widget, const QColor &color)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, color);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}
// The bottom safe area of notched phones.
inline double bottomInset() { return PZIphoneAdaptation::isIPhoneX() ? 34 : 0; }

// The rules sheet.
inline constexpr const char *kRuleTitleColor = "191919";
inline constexpr const char *kRuleTextColor = "61616A";
inline constexpr double kRuleHeaderHeight = 50;
inline constexpr double kRuleMinHeight = 145;
inline constexpr double kRuleTextInset = 15;
inline constexpr double kRuleFontSize = 14;

// The notice pop-up: the picture screen width − 80 wide, the close button above its corner.
inline constexpr double kNoticeSideInset = 40;
inline constexpr double kNoticeCloseSize = 20;
inline constexpr double kNoticeCloseGap = 10;
inline constexpr double kNoticeRadius = 5;
// Frames of an animated notice last 0.07 s each.
inline constexpr int kNoticeFrameMs = 70;

// The float button.
inline constexpr int kFloatSize = 60;
inline constexpr int kFloatSideMargin = 15;
inline constexpr int kFloatLoopMs = 2000;
} // namespace ECRankingEntryStyle
