#pragma once
// Colours, fonts and metrics of the material media preview: its pages, floating top bar,
// counter and bottom bar. Hex colours without the mark.

#include "ECBasicStyle.h"

namespace ECMImagePreviewStyle {
using ECBasicStyle::hex;
using ECBasicStyle::systemFont;
using ECBasicStyle::setBackground;
using ECBasicStyle::setTextColor;

// Pages reach this far beyond each screen edge, so neighbouring pictures lie twice as far apart.
constexpr int kPageGap = 10;
constexpr int kNavBarHeight = 44;
constexpr int kStatusBarHeight = 20;
constexpr int kStatusBarHeightX = 44;
constexpr int kCloseX = 10;
constexpr int kCloseY = 10;
constexpr int kCloseSize = 44;
constexpr int kCounterWidth = 100;
constexpr int kCounterHeight = 44;
constexpr double kCounterFont = 14;
constexpr double kCounterCurrentFont = 20;
constexpr int kBarHeight = 50;
constexpr int kBarHeightWithCard = 145;
constexpr int kHomeIndicator = 34;
constexpr int kCardHeight = 95;
constexpr int kButtonMargin = 15;
constexpr int kButtonGap = 15;
constexpr int kButtonHeight = 36;
constexpr double kButtonFont = 14;
constexpr int kButtonRadius = 18;
constexpr int kPlayIconSize = 44;
constexpr int kPlayControlSize = 64;
constexpr int kPlayIconTag = 1000;
constexpr double kMaximumZoom = 2.5;
// How far a press has to travel before it drags the pages rather than tapping them.
constexpr int kDragThreshold = 8;
// A drag this share of a page long turns to the neighbouring page.
constexpr double kPageTurnShare = 0.2;
constexpr double kSettleSeconds = 0.25;
constexpr double kPresentSeconds = 0.3;
inline constexpr const char kButtonBackground[] = "2C2C2C";
inline constexpr const char kPictureBackground[] = "FFFFFF80";
} // namespace ECMImagePreviewStyle
