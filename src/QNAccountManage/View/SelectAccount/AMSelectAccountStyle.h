#pragma once
// The account list's colours, as six-digit hexadecimal texts. Constants only; any thread.

namespace AMSelectAccountStyle {
inline constexpr const char *kPageBackgroundHex = "F9F9F9";
inline constexpr const char *kExpiredBadgeHex = "212121";
inline constexpr const char *kShopNameHex = "191919";
inline constexpr const char *kRowLineHex = "F2F2F2";
} // namespace AMSelectAccountStyle
