#pragma once
// What the customer and goods filter pages draw alike: the theme's colours by their colour-map
// id, the app font, the dimmed strip beside a drawer and the insets of the bars. Each filter
// page's own style namespace pulls this in and adds its measures.

#include "PZIphoneAdaptation.h"
#include "QNStyleHelpers.h"
#include "QNStylePalette.h"

#include <QColor>
#include <QFont>

namespace ECFilterStyle {
using QNStyleHelpers::hex;
using QNStyleHelpers::setTextColor;
using QNStyleHelpers::systemFont;
using QNStyleHelpers::theme;
// A fill that leaves the buttons on the view their own colour.
using QNStylePalette::setBackground;

inline QColor white() { return QColor(Qt::white); }
inline QColor black() { return QColor(Qt::black); }

inline constexpr const char *kMainOneId = "kMain_one";
inline constexpr const char *kMainThreeId = "kMain_three";
inline constexpr const char *kAssistSexId = "kAssist_sex";
inline constexpr const char *kAssistSevenId = "kAssist_seven";
inline constexpr const char *kDimHex = "00000099"; // black at 60 %

// The bars and the dimmed strip left of a drawer.
inline constexpr int kBottomBarHeight = 60;
inline constexpr int kSafeAreaBottom = 34; // the home indicator's strip below the bottom bar
inline constexpr int kStripWidth = 45;

// The chips: four or three to a line, each line the chip and its spacing; a chip's title keeps
// this far from its ends.
inline constexpr int kChipLine = 45;
inline constexpr int kChipHeight = 30;
inline constexpr int kChipSpacing = 15;
inline constexpr double kChipInset = 7.5;
inline constexpr int kChipRadius = 15;
inline constexpr int kTitleConstraint = 20;

// A drawer's rows and its header.
inline constexpr int kSubRowHeight = 50;
inline constexpr int kSubHeaderHeight = 50;

// The status bar's height as the pages take it: the bar is hidden on this platform, so 44 with a
// home indicator, else 20.
inline int statusBarHeight() { return PZIphoneAdaptation::isIPhoneX() ? 44 : 20; }
inline int bottomInset() { return PZIphoneAdaptation::isIPhoneX() ? kSafeAreaBottom : 0; }
} // namespace ECFilterStyle
