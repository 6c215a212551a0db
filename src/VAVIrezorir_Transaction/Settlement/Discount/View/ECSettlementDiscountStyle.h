#pragma once
// Colours and metrics of the whole-order discount pages, the store manager's SMS check and the
// discount summary, in design points. Colours are hex texts read through UIColor_PZ::shex.

namespace ECSettlementDiscountStyle {
inline constexpr const char *kModeNormal = "F7F7F7";
inline constexpr const char *kModeSelected = "2589FF";
inline constexpr const char *kModeBorder = "CACCD1";
inline constexpr const char *kPlaceholder = "CACCD1";
inline constexpr const char *kCursor = "2589FF";
inline constexpr const char *kValue = "191919";
inline constexpr const char *kConfirmDisabled = "BDDBFF";
inline constexpr const char *kCardBackground = "FFFFFF";
inline constexpr const char *kErrorText = "FF4D4F";
inline constexpr const char *kTitleText = "000000";
inline constexpr const char *kShadow = "000000";

inline constexpr double kSmsCardHeight = 185;
inline constexpr double kCardInset = 30;
inline constexpr double kDisabledOpacity = 0.3;
inline constexpr int kResendSeconds = 59;
inline constexpr double kAlertCardHeight = 150;
inline constexpr double kDescSheetHeight = 200;
inline constexpr double kHomeIndicator = 34;
} // namespace ECSettlementDiscountStyle
