#pragma once
// The country and area pages' colours, as six-digit hexadecimal texts. Constants only; any thread.

namespace AMAreaStyle {
inline constexpr const char *kSelectedTitleHex = "212121";
inline constexpr const char *kNormalTitleHex = "757575";
inline constexpr const char *kUnselectedTitleHex = "9E9E9E";
inline constexpr const char *kAreaNameHex = "212121";
inline constexpr const char *kRowLineHex = "F2F2F2";
} // namespace AMAreaStyle
