/*
 * Holds constants and one colour helper, with no state. The colour names are ids to be looked up
 * in the theme, except the placeholder, which is a hex value.
 */
#pragma once
// Metrics and theme-colour ids of the city-delivery and self-pickup package pages and the rider
// tip sheet.

#include <QColor>

namespace ECCityPackageStyle {
inline constexpr const char *kWhite = "kMain_white";
inline constexpr const char *kBlack = "kMain_black";
inline constexpr const char *kAccent = "kMain_one";
inline constexpr const char *kTitle = "kMain_two";
inline constexpr const char *kRowText = "kMain_three";
inline constexpr const char *kBorder = "kMain_four";
// The tip field's placeholder.
inline constexpr const char *kPlaceholderHex = "CACCD1";

// Package tabs.
constexpr double kMenuHeight = 44;
constexpr double kGoodsStripHeight = 90;
constexpr double kSectionHeader = 10;
constexpr double kSelfPickSectionHeader = 15;
// Close to nothing but above zero.
constexpr double kNoneHeight = 0.01;
constexpr double kEstimatedRowHeight = 50;
constexpr int kBarHeight = 60;
constexpr int kSafeAreaExtra = 34;
constexpr int kNoticeHeight = 40;
constexpr int kRowFontSize = 14;

// The tip sheet.
constexpr double kSheetDimAlpha = 0.5;
constexpr int kSheetFooterHeight = 115;
constexpr double kSheetHeaderHeight = 50;
constexpr double kSheetTipRowHeight = 50;
// Equals kSheetFooterHeight plus kSheetHeaderHeight, 115 + 50, but is written as a number and does
// not follow a change to either.
constexpr double kSheetPanelBase = 165;
constexpr double kSheetTopGap = 60;
constexpr int kSheetButtonInset = 15;
constexpr int kSheetButtonTop = 10;
constexpr int kSheetButtonHeight = 40;
// Half of kSheetButtonHeight, which makes the button's ends fully round; change both together.
constexpr double kSheetButtonRadius = 20;
constexpr int kSheetButtonFont = 18;
constexpr int kSheetTitleFont = 15;

constexpr int kToastType = 2;
constexpr double kToastSeconds = 2.0;
// Takes alpha from 0 to 255, while kSheetDimAlpha is a fraction: 0.5 has to be scaled to about 128
// first, as passed directly it would be cut to 0.
inline constexpr QColor sheetDimColor(int alpha) { return QColor(0, 0, 0, alpha); }
} // namespace ECCityPackageStyle
