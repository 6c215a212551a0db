#pragma once
// The photo picker's colours as the container dresses it, and the picker's own defaults, as
// hexadecimal texts (three digits are the short form).

namespace PZPImagePickerStyle {
inline constexpr auto kBar = "000000";
inline constexpr auto kWhite = "FFFFFF";
inline constexpr auto kDoneDisabledTitle = "535353";
inline constexpr auto kToolBar = "222";
inline constexpr auto kPreviewSelectedTitle = "646464";
inline constexpr auto kDoneEmpty = "2d2d2d";
inline constexpr auto kDoneCounted = "57BE6A";
// The picker's own looks before any dressing.
inline constexpr auto kPickerBackground = "FFFFFF";
inline constexpr auto kPickerBar = "F7F7F7";
inline constexpr auto kPickerText = "333333";
inline constexpr auto kPickerLine = "E5E5E5";
inline constexpr auto kPickerBadge = "57BE6A";
inline constexpr auto kPickerCell = "EEEEEE";
} // namespace PZPImagePickerStyle
