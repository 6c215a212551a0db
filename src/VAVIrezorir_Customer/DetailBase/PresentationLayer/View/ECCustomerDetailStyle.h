#pragma once
// Colours, fonts and metrics of the customer detail page, its header cells and its child tabs.
// Theme ids resolve through the colour map; hex colours through the style kit; sizes in points.

#include "QNStyleHelpers.h"

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QWidget>

namespace ECCustomerDetailStyle {
using QNStyleHelpers::theme;
using QNStyleHelpers::hex;
inline QFont font(double size, bool bold = false) { return QNStyleHelpers::cjkFont(size, bold); }
using QNStyleHelpers::screenWidth;
using QNStyleHelpers::screenHeight;
// Backgrounds through a sheet of the widget's own.
inline void paint(QWidget *widget, const QColor &color) { QNStyleHelpers::paintUnderSheet(widget, color); }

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
inline constexpr const char *kAccountDetailGain = "000000";
inline constexpr const char *kAccountDetailLoss = "FF5050";
inline constexpr const char *kCouponsGrey = "A5A5AD";
inline constexpr const char *kNearOneTipsBackground = "FFF7E6";
inline constexpr const char *kNearOneTipsText = "FF8A00";
inline constexpr const char *kDetailLabelDeleteColor = "61616A";
} // namespace ECCustomerDetailStyle
