/*
 * Holds compile-time constants only: the colour entries are names to be looked up in the theme,
 * not colours, and the sizes are plain integers for widget geometry and fonts.
 */
#pragma once
// Metrics and theme-colour ids of the price edit and cancellation pages.

namespace ECOrderEditStyle {
inline constexpr const char *kAccent = "kMain_one";
inline constexpr const char *kMainText = "kMain_two";
inline constexpr const char *kHint = "kMain_four";
inline constexpr const char *kBlack = "kMain_black";
inline constexpr const char *kWhite = "kMain_white";
inline constexpr const char *kUnselectedFill = "kAssist_eight";
inline constexpr const char *kGreyFill = "kAssist_sex";

// Amount input.
constexpr int kInputHeight = 50;
constexpr int kInputMargin = 15;
constexpr int kDirectionButtonWidth = 56;
constexpr int kDirectionButtonHeight = 30;
constexpr int kDirectionButtonGap = 10;
constexpr int kFreeButtonShownWidth = 65;
// This is 5 more than the 65 of the shown free button; change the two together.
constexpr int kAmountRightWithFree = 70;
constexpr int kAmountRightWithoutFree = 10;
constexpr int kInputFontPixels = 14;

// Pages.
constexpr int kSpaceHeaderHeight = 15;
constexpr int kGoodsRowHeight = 80;
constexpr int kTotalBarHeight = 50;
// The safe-area heights add the same 34 to the plain ones: 50 becomes 84 here, and 60 becomes 94
// for the confirm bar.
constexpr int kTotalBarHeightWithSafeArea = 84;
constexpr int kConfirmBarHeight = 60;
constexpr int kConfirmBarHeightWithSafeArea = 94;
constexpr int kConfirmButtonInset = 15;
// Top 10, button 40 and the remaining 10 fill the confirm bar's 60, which centres the button in
// it.
constexpr int kConfirmButtonTop = 10;
constexpr int kConfirmButtonHeight = 40;
constexpr int kReasonRowHeight = 45;
constexpr int kFormRowHeight = 50;
constexpr int kFreeTextHeight = 120;
constexpr int kFreeTextMaxLength = 200;
constexpr double kToastSeconds = 2.0;
constexpr int kToastType = 2;
} // namespace ECOrderEditStyle
