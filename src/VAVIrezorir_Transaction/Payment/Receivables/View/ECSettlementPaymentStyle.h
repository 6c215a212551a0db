#pragma once
// Colours, fonts and metrics of the payment-collection views. Hex colours without the mark;
// theme colours by their colour-map id. Colour helpers are the module's shared ones.

#include "ECTSKitStyle.h"

namespace ECSettlementPaymentStyle {
using ECTSKitStyle::hex;
using ECTSKitStyle::setBackground;
using ECTSKitStyle::setTextColor;
using ECTSKitStyle::systemFont;
using ECTSKitStyle::theme;

inline constexpr const char *kSeparatorId = "kAssist_seven";
inline constexpr const char *kWhiteHex = "FFFFFF";
inline constexpr const char *kTitleHex = "191919";
inline constexpr const char *kSubTitleHex = "8A8A8F";
inline constexpr const char *kLineHex = "E1E0E6";

inline constexpr int kIconSize = 32;
inline constexpr int kSideMargin = 16;
inline constexpr int kTitleFont = 16;
inline constexpr int kSubTitleFont = 13;
} // namespace ECSettlementPaymentStyle
