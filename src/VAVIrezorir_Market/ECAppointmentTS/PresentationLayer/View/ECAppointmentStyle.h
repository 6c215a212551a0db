#pragma once
// Colours, fonts and metrics of the store appointment pages. Hex colours without the mark; theme
// colours by their colour-map id.

#include "ECBasicStyle.h"

namespace ECAppointmentStyle {
using ECBasicStyle::hex;
using ECBasicStyle::setBackground;
using ECBasicStyle::setTextColor;
using ECBasicStyle::systemFont;
using ECBasicStyle::theme;

inline constexpr const char *kMainOneId = "kMain_one";
inline constexpr const char *kMainTwoId = "kMain_two";
inline constexpr const char *kMainThreeId = "kMain_three";
inline constexpr const char *kMainFourId = "kMain_four";
inline constexpr const char *kAssistSexId = "kAssist_sex";
inline constexpr const char *kWhite = "FFFFFF";
inline constexpr const char *kPageGrey = "F7F7FA";

// The list: rows, day headers.
inline constexpr double kRowHeight = 96;
inline constexpr double kGuideLineHeight = 20;
inline constexpr double kSectionHeaderHeight = 50;
inline constexpr double kSectionFooterHeight = 0.01;
inline constexpr int kSide = 15;
inline constexpr int kHandleWidth = 64;
inline constexpr int kHandleHeight = 28;

// The search page.
inline constexpr int kSearchBarHeight = 56;
inline constexpr int kSearchFieldHeight = 36;
inline constexpr int kSearchButtonWidth = 56;
inline constexpr int kSearchIndent = 15;
inline constexpr double kPlaceholderFontSize = 15;

// The filter panel.
inline constexpr int kPanelLeftShown = 45;
inline constexpr int kPanelAnimationMs = 600;
inline constexpr double kBackdropAlpha = 0.6;
inline constexpr int kBottomBarHeight = 50;
inline constexpr int kHomeIndicator = 34;
inline constexpr int kRangeButtonHeight = 32;
inline constexpr int kRangeButtonGap = 10;
inline constexpr double kNameRowHeight = 40;
} // namespace ECAppointmentStyle
