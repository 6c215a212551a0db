#pragma once
// Metrics and colours of the operation button bar, its overflow list, the filter list, the
// search bar, the round confirm button and the two pop-up cards, in design points. Colours are
// theme ids of the colour map or hex texts read by QNHexColor.

#include "QNStyleKit.h"

#include <QColor>
#include <QString>

namespace QNBarsStyle {
using QNStyleKit::theme;
inline QColor hex(const char *text) { return QNStyleKit::leadingHex(text); }

inline constexpr const char *kLineColorId = "kAssist_seven";
inline constexpr const char *kBrandColorId = "kMain_one";
inline constexpr const char *kNormalBorderColorId = "kMain_four";
inline constexpr const char *kRowTextColorId = "kMain_three";
inline constexpr const char *kCardRowBackgroundId = "kAssist_sex";
inline constexpr const char *kSearchFieldColorId = "kAssist_eight";
inline constexpr const char *kPaleHex = "BDDBFF";
inline constexpr const char *kCancelRowHex = "61616a";
inline constexpr const char *kDisabledHex = "8A8A8F";
inline constexpr const char *kGradientStartHex = "4CBEFF";
inline constexpr const char *kGradientEndHex = "2589FF";
inline constexpr const char *kCardTitleHex = "111111";
inline constexpr const char *kCardBodyHex = "757575";

// Button bar
inline constexpr int kBarMargin = 15;
inline constexpr int kCompactSpacing = 10;
inline constexpr int kCompactButtonWidth = 80;
inline constexpr int kCompactMaxButtons = 4;
inline constexpr int kLargeSpacing = 15;
inline constexpr int kLargeMaxButtons = 2;
inline constexpr int kButtonInsetV = 10;
inline constexpr int kCompactRadius = 15;
inline constexpr int kLargeRadius = 20;
inline constexpr int kCompactBarHeight = 50;
inline constexpr int kLargeBarHeight = 60;
inline constexpr int kHomeIndicatorInset = 34;
inline constexpr double kLineHeight = 0.5;
inline constexpr double kBorderWidth = 0.5;
inline constexpr int kButtonFontSize = 15;

// Overflow list
inline constexpr int kMoreListWidth = 130;
inline constexpr int kMoreRowHeight = 50;
inline constexpr int kMoreListLeft = 15;
inline constexpr int kMoreRowFontSize = 14;
inline constexpr double kShadowOpacity = 0.1;
inline constexpr int kShadowRadius = 10;

// Filter list
inline constexpr double kDimAlpha = 0.3;
inline constexpr int kFilterMaxHeight = 300;
inline constexpr int kFilterRowHeight = 50;
inline constexpr int kFilterCancelRowHeight = 60;
inline constexpr int kFilterImageRowHeight = 70;
inline constexpr int kFilterInset = 15;
inline constexpr int kFilterFontSize = 15;
inline constexpr int kFilterImageSize = 40;
inline constexpr int kFilterImageTop = 10;
inline constexpr int kSlideMs = 250;

// Pop-up cards
inline constexpr int kCardSideMargin = 15;
inline constexpr int kReasonCardSideMargin = 5;
inline constexpr int kCardStepMs = 100;
inline constexpr int kNotchStatusBar = 44;
inline constexpr int kPlainStatusBar = 20;
} // namespace QNBarsStyle
