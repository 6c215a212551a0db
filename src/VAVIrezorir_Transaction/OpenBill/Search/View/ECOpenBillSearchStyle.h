#pragma once
// Colours and metrics of the counter's search pages. Hex colours without the mark; theme colours
// by their colour-map id.

namespace ECOpenBillSearchStyle {
inline constexpr const char *kPlaceholderHex = "8A8A8F";
inline constexpr const char *kFieldBoxHex = "F7F7FA";
inline constexpr const char *kWhiteHex = "FFFFFF";
inline constexpr const char *kMainOneId = "kMain_one";
inline constexpr const char *kMainTwoId = "kMain_two";

inline constexpr int kSearchRowHeight = 50;
inline constexpr int kFieldHeight = 32;
inline constexpr int kNavigationBarHeight = 44;
inline constexpr int kStatusBarNotched = 44;
inline constexpr int kStatusBarPlain = 20;
inline constexpr int kFieldLeftInset = 5;
inline constexpr const char *kUpArrows = "EC_Public_UpArrows";
inline constexpr const char *kDownArrows = "EC_Public_DownArrows";
} // namespace ECOpenBillSearchStyle
