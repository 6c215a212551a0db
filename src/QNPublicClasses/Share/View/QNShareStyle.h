/*
 * Gathers the constants that the grid, its cells and the pages around it read, so that sizes which
 * must agree stay in one place. Colours come in two kinds: hex digits to pass to hex, and names
 * ending in Id to pass to theme.
 */
#pragma once
// Metrics and colours of the share item grid, the share sheet and the QR share page, in design
// points.

#include "QNStyleKit.h"

#include <QColor>
#include <QString>

namespace QNShareStyle {
inline QColor hex(const char *text) { return QNStyleKit::hex(text, QColor(Qt::black)); }
using QNStyleKit::theme;

// A cell built without its own values.
inline constexpr double kDefaultIconSize = 50;
inline constexpr double kDefaultTitleHeight = 12;
inline constexpr const char *kDefaultTitleColor = "8A8A8F";
inline constexpr double kDefaultTopSpace = 20;
// Applies to every cell, as does the title font size, because loadView takes no argument for
// either.
inline constexpr double kTitleGap = 10; // between the icon and its title
inline constexpr int kTitleFontSize = 13;

// The grid.
inline constexpr int kDefaultLineCount = 5;
// Used whenever a panel's line_height is left at 0.
inline constexpr double kDefaultRowHeight = 85;
inline constexpr const char *kHalvingLineColor = "CCCCCC";
inline constexpr double kHalvingLineHeight = 0.5;

// The sheet page.
inline constexpr double kBackdropAlpha = 0.7;
inline constexpr double kHiddenBottom = -400;
inline constexpr double kRowHeight = 85;
inline constexpr double kTopAreaHeight = 50;
inline constexpr const char *kTopAreaTitle = "分享到";
inline constexpr int kTopAreaTitleFontSize = 16;
inline constexpr const char *kTopAreaTitleColorId = "kMain_two";
inline constexpr double kBottomAreaHeight = 75;
// The QR page adds this below its grid on notched devices, but only when the grid has rows.
inline constexpr double kHomeIndicator = 34;
// The QR page also uses this as its left margin and takes a literal 16, twice this value, off the
// screen width, so the two must change together.
inline constexpr double kSheetSideSpace = 8;
inline constexpr double kSheetIconSize = 40;
inline constexpr double kSheetTitleHeight = 15;
inline constexpr double kCornerRadius = 10;
inline constexpr int kSlideMs = 250;
inline constexpr const char *kSheetBackgroundId = "kMain_white";
inline constexpr const char *kSheetTitleColorId = "kMain_four";
} // namespace QNShareStyle

// The QR share page.
namespace QNShareStyle {
inline constexpr double kNavBarHeight = 44;
// This and the plain height below are used only when the system reports no status bar height.
inline constexpr double kStatusBarNotched = 44;
inline constexpr double kStatusBarPlain = 20;
// Sets the panel's height only. The QR page leaves line_height at 0, so its cells use
// kDefaultRowHeight, and the two values have to stay equal.
inline constexpr double kQRRowHeight = 85;
inline constexpr double kQRGridExtra = 10;
// With the top space, title gap and title height, a cell needs 10 + 45 + 10 + 15 = 80, which fits
// the row of 85.
inline constexpr double kQRIconSize = 45;
inline constexpr double kQRTopSpace = 10;
inline constexpr double kQRTitleHeight = 15;
inline constexpr const char *kQRTitleColor = "8A8A8F";
inline constexpr const char *kTabNormalColor = "61616A";
inline constexpr const char *kTabOtherColor = "191919";
inline constexpr const char *kTabSelectedColorId = "kMain_one";
inline constexpr const char *kPageBackgroundId = "kAssist_sex";
inline constexpr int kTabFontSize = 17;
inline constexpr double kTabWidth = 80;
inline constexpr double kUnderlineWidth = 20;
inline constexpr double kUnderlineHeight = 3;
// Width of the back button, and also the space kept free at each side of the title.
inline constexpr double kBackSize = 44;
} // namespace QNShareStyle
