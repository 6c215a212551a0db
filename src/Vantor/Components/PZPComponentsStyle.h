#pragma once
// The container components' colours, as six-digit hexadecimal texts.

namespace PZPComponentsStyle {
inline constexpr auto kSheetTitle = "1A1A1A";
inline constexpr auto kSheetHint = "808080";
inline constexpr auto kSheetLine = "E5E5E5";
inline constexpr auto kSheetPanel = "F7F7F7";
inline constexpr auto kToastBezel = "4C4C4C";
} // namespace PZPComponentsStyle
