#pragma once
// Colours, fonts and metrics of the coupon-code verification pages and the verification
// history. Hex colours without the mark; theme colours by their colour-map id.

#include "ECBasicStyle.h"

namespace ECVerificationStyle {
using ECBasicStyle::hex;
using ECBasicStyle::theme;
using ECBasicStyle::systemFont;
using ECBasicStyle::setBackground;
using ECBasicStyle::setTextColor;

inline constexpr const char *kMainOneId = "kMain_one";
inline constexpr const char *kMainTwoId = "kMain_two";
inline constexpr const char *kMainFourId = "kMain_four";
inline constexpr const char *kWhite = "FFFFFF";
inline constexpr const char *kPageGrey = "F7F7FA";
inline constexpr const char *kFieldLine = "E4E4EE";

// The manual entry page.
inline constexpr int kFieldTop = 15;
inline constexpr int kFieldHeight = 56;
inline constexpr int kSide = 15;
inline constexpr int kScanWidth = 64;
inline constexpr int kRecordTop = 16;
inline constexpr int kRecordHeight = 32;
inline constexpr int kRecordWidth = 120;
inline constexpr int kSearchHeight = 44;
inline constexpr int kSearchRadius = 22;
inline constexpr int kSearchGap = 10; // from the page's bottom or the keyboard
inline constexpr int kHomeIndicator = 34;

// Key/value pages and the history.
inline constexpr double kSpacerHeight = 15;
inline constexpr double kKeyValueFooter = 0.01;
inline constexpr double kEstimatedRow = 70;
inline constexpr double kHistoryRowHeight = 70;
inline constexpr double kHistoryHeaderHeight = 40;
inline constexpr double kHistoryFooter = 0.1;
} // namespace ECVerificationStyle
