#pragma once
// The navigation bar's colours, as six-digit hexadecimal texts. Constants only; any thread.

namespace QNNavigationStyle {
inline constexpr const char *kBarItemTitleColor = "000000";
inline constexpr const char *kLightBarColor = "FFFFFF";
inline constexpr const char *kLightBarTitleColor = "1A1A1A";
inline constexpr const char *kDarkBarColor = "161922";
inline constexpr const char *kDarkBarTitleColor = "FFFFFF";
} // namespace QNNavigationStyle
