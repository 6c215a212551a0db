#pragma once
// Colours, fonts and metrics of the material library's home page and its side panels: the group
// navigation, the group category grid, the screening page with its filter cells and bar, and
// the calendar pop-up. Hex colours without the mark; theme colours by their colour-map id.
// Sizes are points; "scaled" sizes are multiplied by screen width ÷ 375 (ECRatioValue).

#include "QNRoundedBox.h"
#include "ECBasicStyle.h"
#include "ECScreenAdapt.h"
#include "NSLayoutConstraint_Xib.h"
#include "PZIphoneAdaptation.h"
#include "QNStyleKit.h"

#include <QColor>
#include <QFont>
#include <QString>
#include <QWidget>

namespace ECContentMaterialHomeStyle {
using ECBasicStyle::hex;
using ECBasicStyle::theme;
using ECBasicStyle::systemFont;
using ECBasicStyle::setBackground;
using ECBasicStyle::setTextColor;
// The design's regular face of the filter cells and details.
inline QFont regularFont(double size)
{
    return QNStyleKit::font(QNStyleKit::Family::Cjk, size, QNStyleKit::Pixels::Rounded, QFont::Normal);
}

// A rounded, optionally bordered plate drawn by a style sheet scoped to the widget's own name;
// the text colour, when given, joins the same sheet (a sheet overrides the palette).
inline void setPlate(QWidget *view, const QColor &background, double radius, const QColor &border = QColor(),
                     double borderWidth = 0, const QColor &text = QColor())
{
    if (view->objectName().isEmpty())
        view->setObjectName(QStringLiteral("qnPlate"));
    QString sheet = QStringLiteral("#%1 { background-color: %2; border-radius: %3px;")
                        .arg(view->objectName(), background.name(QColor::HexArgb))
                        .arg(radius);
    if (text.isValid())
        sheet += QStringLiteral(" color: %1;").arg(text.name(QColor::HexArgb));
    view->setStyleSheet(sheet + QStringLiteral(" }"));
    // The border at its width (a style sheet draws a half point as a whole pixel).
    if ((borderWidth > 0 && border.isValid()) || QNRoundedBox::of(view))
        QNRoundedBox::apply(view, {double(radius), QColor(), border.isValid() ? double(borderWidth) : 0.0, border, false});
    view->setAttribute(Qt::WA_StyledBackground, true);
}

// The status bar's height as the panels reserve it: the bar's own frame, or (no bar shown)
// 44 on phones with a home indicator and 20 on others.
inline double statusBarHeight()
{
    const double frame = NSLayoutConstraint_Xib::statusBarFrameHeight();
    if (frame > 0)
        return frame;
    return PZIphoneAdaptation::isIPhoneX() ? 44 : 20;
}
// The panels' bottom bars: 60, plus 34 above a home indicator.
inline double bottomBarHeight() { return 60 + (PZIphoneAdaptation::isIPhoneX() ? 34 : 0); }

// Theme ids.
inline constexpr const char *kAccentId = "kMain_one";
inline constexpr const char *kPlainTextId = "kMain_three";
inline constexpr const char *kPlainFillId = "kAssist_sex";

// Panels shared by the category grid, the screening page and the calendar.
inline QColor panelBackground() { return hex("FFFFFF"); }
inline QColor barLine() { return hex("ECEBF1"); }
inline QColor cancelBorder() { return hex("E1E0E6"); }
inline QColor cancelText() { return hex("191919"); }
inline constexpr double kBarLineHeight = 0.5;
inline constexpr int kBarButtonTop = 10;
inline constexpr int kBarButtonSide = 15;
inline constexpr int kBarButtonHeight = 40;
inline constexpr int kBarButtonGap = 10;
inline constexpr double kBarButtonRadius = 20;
inline constexpr double kBarButtonFont = 13;
inline constexpr double kBarButtonBorder = 0.5;
// Grid top below the status bar.
inline constexpr int kGridTopGap = 30;
// Calendar top below the status bar.
inline constexpr int kCalendarTopGap = 15;

// Chosen pills (group grid and filter cells).
inline QColor chosenFill() { return hex("E9F3FF"); }
inline constexpr double kChosenBorder = 1;
inline constexpr double kPlainBorder = 0.5;
inline constexpr double kPillFont = 12;
// Plain filter cells.
inline QColor filterPlainText() { return hex("61616A"); }
inline QColor filterPlainFill() { return hex("F7F7FA"); }

// Grid metrics (scaled): margins 15, gaps 10.
inline constexpr double kGridSide = 15;
inline constexpr double kGridGap = 10;

// Screening headers.
inline constexpr int kHeaderHeight = 30;
inline QColor headerTitle() { return hex("191919"); }
inline QColor headerDetail() { return hex("61616A"); }
inline QColor headerPlaceholder() { return hex("CACCD1"); }
inline constexpr double kHeaderFont = 12;
inline constexpr double kHeaderTitleLeft = 15;   // scaled
inline constexpr double kHeaderTitleWidth = 90;  // scaled
inline constexpr double kHeaderDetailGap = 15;   // scaled
inline constexpr int kHeaderArrowSize = 15;
inline constexpr int kHeaderArrowRight = 15;
inline constexpr int kHeaderArrowGap = 4;

// Home page.
inline constexpr int kBarHeight = 50;
inline constexpr int kNavHeight = 50;
inline constexpr int kNavSwitchReserve = 50;
inline constexpr int kNavSwitchSize = 22;
inline constexpr int kNavSwitchRight = 36;
inline constexpr double kNavItemInset = 15;     // scaled
inline constexpr double kNavItemSpacing = 20;   // scaled
inline QColor navLine() { return hex("E1E0E6"); }
inline constexpr double kNavLineHeight = 0.5;
// The navigation's scroll to a chosen group.
inline constexpr double kNavScrollSeconds = 0.3;
// The navigation bar above the sort list.
inline constexpr int kNavigationBarHeight = 44;
} // namespace ECContentMaterialHomeStyle
