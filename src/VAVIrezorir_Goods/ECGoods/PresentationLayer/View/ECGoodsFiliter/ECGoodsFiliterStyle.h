#pragma once
// Colours, fonts and measures of the goods filter panel, its chips, headers, bottom bar and the
// sub-filter panel. Theme colours by their colour-map id.

#include "PZIphoneAdaptation.h"
#include "QNStyleKit.h"
#include "QNStylePalette.h"

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QWidget>

namespace ECGoodsFiliterStyle {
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
inline constexpr const char *kTitleHex = "111111";
inline constexpr const char *kDimHex = "00000099"; // black at 60 %

// The panel: the dimmed strip left of it, the bars.
inline constexpr int kStripWidth = 45;
inline constexpr int kBottomBarHeight = 60;
inline constexpr int kBottomBarHeightNotched = 94;
inline constexpr int kSafeAreaBottom = 34;
inline constexpr int kSlideMs = 500;

// The condition rows and chips.
inline constexpr int kSectionHeaderHeight = 50;
inline constexpr double kSectionFooterHeight = 0.01;
inline constexpr int kChipsPerLine = 3;
inline constexpr int kChipLine = 45;   // a chip line: the chip and the line spacing
inline constexpr int kChipHeight = 30;
inline constexpr int kChipSpacing = 15;
inline constexpr double kChipInset = 7.5;
inline constexpr int kChipRadius = 15;
inline constexpr int kArrowSize = 12;
inline constexpr int kTitleConstraint = 20;

// The sub-filter panel.
inline constexpr int kSubRowHeight = 50;
inline constexpr int kSubHeaderHeight = 50;

// The status bar's height as the pages take it: the bar is hidden on this platform.
inline int statusBarHeight() { return PZIphoneAdaptation::isIPhoneX() ? 44 : 20; }
inline int bottomInset() { return PZIphoneAdaptation::isIPhoneX() ? kSafeAreaBottom : 0; }
} // namespace ECGoodsFiliterStyle
