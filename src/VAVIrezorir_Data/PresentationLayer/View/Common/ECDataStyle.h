#pragma once
// Colours, fonts and metrics the data module's shared views (section header, floating switch,
// statistics background) and the store data hub use. Hex colours without the mark.

#include "ECBasicStyle.h"

namespace ECDataStyle {
using ECBasicStyle::hex;
using ECBasicStyle::setBackground;
using ECBasicStyle::setTextColor;
using ECBasicStyle::systemFont;
using ECBasicStyle::theme;

// Statistics background: light theme ground fading to white.
inline QColor gradientTop() { return theme("kAssist_sex"); }
inline QColor gradientWhite() { return hex("FFFFFF"); }
inline constexpr double kGradientStops[3] = {0.1, 0.7, 1.0};

// Section header: title at the left, up to three small buttons after it.
inline constexpr int kSectionHeaderHeight = 44;
inline constexpr int kSectionTitleLeft = 15;
inline constexpr double kSectionTitleFontSize = 16;
inline constexpr int kSectionTopSpace = 5;
inline constexpr int kSectionButtonSize = 24;
inline constexpr int kSectionButtonGap = 4;
inline constexpr int kSectionIconSize = 16;
inline constexpr int kSectionRightMargin = 15;
inline QColor sectionTitle() { return hex("191919"); }
// A titled button of the header is a text link at its right edge.
inline constexpr double kSectionLinkFontSize = 13;
inline QColor sectionLink() { return hex("A6A9AF"); }

// Floating switch between store and guide data.
inline constexpr int kSwitchWidth = 107;
inline constexpr int kSwitchHeight = 50;
inline constexpr int kSwitchRightInset = 107;
inline constexpr int kSwitchBottomInset = 200;
inline constexpr double kSwitchRadius = 8;
inline constexpr double kSwitchFontSize = 12;
inline constexpr int kSwitchSettleMs = 500;
inline constexpr int kSwitchBottomLimit = 40;
inline constexpr int kSwitchTabBarGap = 49;

// The hub's two-line title.
inline constexpr double kNavSubTitleFontSize = 13;
inline constexpr const char *kNavSubTitleColour = "191919";
} // namespace ECDataStyle
