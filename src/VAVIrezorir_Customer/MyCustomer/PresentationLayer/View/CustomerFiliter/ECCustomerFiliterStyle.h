#pragma once
// Colours, fonts and measures of the customer filter page, its option sub-page and the tag page
// of the tag system 2.0. Theme colours by their colour-map id.

#include "PZIphoneAdaptation.h"
#include "QNStyleKit.h"
#include "QNStylePalette.h"

#include <QColor>
#include <QFont>

namespace ECCustomerFiliterStyle {
using QNStyleKit::theme;
inline QColor hex(const char *text, const QColor &fallback = QColor(Qt::black))
{
    return QNStyleKit::hex(text, fallback);
}
inline QFont systemFont(double size, bool bold = false)
{
    return QNStyleKit::font(QNStyleKit::Family::AppDefault, size, QNStyleKit::Pixels::Rounded, QNStyleKit::boldWeight(bold));
}
using QNStylePalette::setBackground;
using QNStylePalette::setTextColor;

inline QColor white() { return QColor(Qt::white); }
inline QColor black() { return QColor(Qt::black); }

inline constexpr const char *kMainOneId = "kMain_one";
inline constexpr const char *kMainThreeId = "kMain_three";
inline constexpr const char *kAssistSexId = "kAssist_sex";
inline constexpr const char *kAssistSevenId = "kAssist_seven";
inline constexpr const char *kChosenChipHex = "E9F3FF";
inline constexpr const char *kPlaceholderHex = "CACCD1";
inline constexpr const char *kTitleHex = "191919";
inline constexpr const char *kDimHex = "00000099"; // black at 60 %

// The page: the title bar below the status bar, the bottom bar.
inline constexpr int kNavBarHeight = 44;
inline constexpr int kCloseButtonX = 8;
inline constexpr int kBottomBarHeight = 60;
inline constexpr int kSafeAreaBottom = 34;
inline constexpr int kTableTop = 59;
inline constexpr int kTableTopNotched = 93;

// Sections, chips and range rows of the filter page.
inline constexpr int kHeaderHeight = 40;
inline constexpr int kTagHeaderHeight = 50;
inline constexpr double kFooterHeight = 0.01;
inline constexpr int kChipsPerLine = 4;
inline constexpr int kChipLine = 45;
inline constexpr int kChipHeight = 30;
inline constexpr int kChipSpacing = 15;
inline constexpr int kChipLineSpacing = 10;
inline constexpr double kChipInset = 7.5;
inline constexpr int kChipInsetTop = 5;
inline constexpr int kChipRadius = 15;
inline constexpr int kMarkerSize = 12;
inline constexpr int kTitleConstraint = 20;
inline constexpr int kRangeRowHeight = 60;

// The drawers: the dimmed strip left of them, their rows.
inline constexpr int kStripWidth = 45;
inline constexpr int kSubRowHeight = 50;
inline constexpr int kSubHeaderHeight = 50;
inline constexpr int kSubSlideMs = 600;
inline constexpr int kSubDismissMs = 350;
// A drag at least this far to the right, and more sideways than up or down, is a right swipe.
inline constexpr int kSwipeDistance = 40;

// The status bar's height as the pages take it: the bar is hidden on this platform.
inline int statusBarHeight() { return PZIphoneAdaptation::isIPhoneX() ? 44 : 20; }
inline int bottomInset() { return PZIphoneAdaptation::isIPhoneX() ? kSafeAreaBottom : 0; }
} // namespace ECCustomerFiliterStyle
