#pragma once
// The container components' colours, as six-digit hexadecimal texts.

#include <QColor>

namespace PZPComponentsStyle {
inline constexpr auto kSheetTitle = "1A1A1A";
inline constexpr auto kSheetHint = "808080";
inline constexpr auto kSheetLine = "E5E5E5";
inline constexpr auto kSheetPanel = "F7F7F7";
inline constexpr auto kToastBezel = "4C4C4C";
// The photo picker's title pill, its text and its arrow button.
inline constexpr auto kFilterPill = "4A4A4A";
inline constexpr auto kFilterTitle = "DBDBDB";
inline constexpr auto kFilterButton = "A6A6A6";
// The launch loading view's ring border and its running dot.
inline constexpr auto kLaunchRingBorder = "EDEDED";
inline constexpr auto kLaunchDot = "2589FF";
// The modal view's default button titles and the divider above them.
inline constexpr const char *kModalCancelTitle = "000";
inline constexpr const char *kModalConfirmTitle = "5B6A91";
inline constexpr const char *kModalDivider = "E5E5E5";
inline constexpr QColor modalDimColor(int alpha) { return QColor(0, 0, 0, alpha); }
} // namespace PZPComponentsStyle
