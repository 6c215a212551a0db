#pragma once
// Colours, fonts and metrics of the customer detail page, its header cells and its child tabs.
// Theme ids resolve through the colour map; hex colours through the style kit; sizes in points.

#include "QNScreen.h"
#include "QNStyleKit.h"

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QWidget>

namespace ECCustomerDetailStyle {
inline QColor theme(const char *id) { return QNStyleKit::theme(id); }
inline QColor hex(const char *text) { return QNStyleKit::hex(text, QColor(Qt::black)); }
inline QFont font(double size, bool bold = false)
{
    return QNStyleKit::font(QNStyleKit::Family::Cjk, size, QNStyleKit::Pixels::Rounded, QNStyleKit::boldWeight(bold));
}
inline double screenWidth()
{
    const double width = QNScreen::mainScreenWidth();
    return width > 0 ? width : 375.0;
}
inline double screenHeight()
{
    const double height = QNScreen::mainScreenHeight();
    return height > 0 ? height : 812.0;
}
// The app's style sheet wins over palettes: backgrounds go through a sheet of the widget's own.
inline void paint(QWidget *widget, const QColor &color)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, color);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
    widget->setAttribute(Qt::WA_StyledBackground);
    widget->setStyleSheet(QStringLiteral("background-color: %1;").arg(color.name()));
}

inline constexpr const char *kTitleColor = "191919";
inline constexpr const char *kGreyColor = "8A8A8F";
inline constexpr const char *kBlueColor = "2589FF";
inline constexpr const char *kLineColor = "E1E0E6";
inline constexpr const char *kSpacerTheme = "kAssist_sex";

// Child tabs: the footer spacer below their lists.
inline constexpr double kChildFooterHeight = 105;
inline constexpr double kChildFooterHeightNotched = 139;
// Outer page: the tab title bar and the navigation bar above the page.
inline constexpr double kTitleBarHeight = 50;
inline constexpr double kNavigationBarHeight = 44;
inline constexpr double kStatusBarHeight = 20;
inline constexpr double kStatusBarHeightNotched = 44;
// A wheel notch moves a nested list by this much.
inline constexpr double kWheelStep = 60;
// Paging between tabs.
inline constexpr double kPagingSeconds = 0.25;
} // namespace ECCustomerDetailStyle
