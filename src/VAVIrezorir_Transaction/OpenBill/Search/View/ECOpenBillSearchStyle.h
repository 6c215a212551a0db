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
// The horizontal margin a QLineEdit keeps between its text margins and its text.
inline constexpr int kLineEditInnerMargin = 2;
inline constexpr const char *kUpArrows = "EC_Public_UpArrows";
inline constexpr const char *kDownArrows = "EC_Public_DownArrows";
} // namespace ECOpenBillSearchStyle

// The chips of the goods search.
namespace ECOpenBillSearchChipStyle {
inline constexpr const char *kHotTextHex = "1986FF";
inline constexpr const char *kHotBackgroundHex = "E9F3FF";
inline constexpr const char *kRecentBackgroundHex = "F7F7FA";
inline constexpr const char *kMainThreeId = "kMain_three";
inline constexpr const char *kAssistSevenId = "kAssist_seven";
inline constexpr const char *kClearPicture = "ec_openbill_search_clear";
inline constexpr int kChipHeight = 30;
inline constexpr int kChipSpacing = 10;
inline constexpr int kHeaderHeight = 40;
inline constexpr int kInsetTop = 10;
inline constexpr int kInsetLeft = 15;
inline constexpr int kInsetBottom = 20;
inline constexpr int kInsetRight = 15;
} // namespace ECOpenBillSearchChipStyle
