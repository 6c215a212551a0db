#pragma once
// The container components' colours, as six-digit hexadecimal texts.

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
} // namespace PZPComponentsStyle
