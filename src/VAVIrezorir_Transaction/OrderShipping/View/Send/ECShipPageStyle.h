#pragma once
// Metrics and theme-colour ids of the shipping, split-shipping and retry pages.

namespace ECShipPageStyle {
inline constexpr const char *kAccent = "kMain_one";
inline constexpr const char *kDisabled = "kMain_four";
inline constexpr const char *kWhite = "kMain_white";
inline constexpr const char *kGreyFill = "kAssist_sex";

// The bottom bar with the confirm button.
constexpr int kBarHeight = 60;
constexpr int kBarSafeAreaExtra = 34;
constexpr int kButtonInset = 15;
constexpr int kButtonTop = 10;
constexpr int kButtonHeight = 40;

// Table.
constexpr double kSpacerHeight = 15;
constexpr double kNoneHeight = 0.01;
constexpr double kSplitHeaderExtra = 15;
// Retry page: the package's goods strip and its header.
constexpr double kGoodsStripHeight = 90;
constexpr double kGoodsStripHeaderHeight = 10;
constexpr double kEstimatedRowHeight = 50;

constexpr int kToastType = 2;
constexpr double kToastSeconds = 2.0;
} // namespace ECShipPageStyle
