#pragma once
// Colours, fonts and metrics of counter billing's goods tab (stepper, goods rows, group bar and
// page, mini cart). Hex colours without the mark; theme colours by their colour-map id.

#include "ECTSKitStyle.h"

namespace ECOpenBillStyle {
// The module's shared colour and font helpers.
using ECTSKitStyle::hex;
using ECTSKitStyle::setBackground;
using ECTSKitStyle::setTextColor;
using ECTSKitStyle::systemFont;
using ECTSKitStyle::theme;

// Stepper.
inline constexpr const char *StepperFieldBackground = "F7F7FA";
inline constexpr const char *StepperFieldReadOnly = "FFFFFF";
inline constexpr const char *StepperForbiddenText = "bbbbbb";
// Group pills (page) and titles (bar).
inline constexpr const char *PillText = "191919";
inline constexpr const char *PillFill = "F7F7FA";
inline constexpr const char *PillChosenText = "FFFFFF";
inline constexpr const char *PillChosenFill = "2589FF";
inline constexpr const char *SubPillText = "61616A";
inline constexpr const char *BarTitle = "8A8A8F";
inline constexpr const char *BarChosenTitle = "191919";
inline constexpr const char *BarSubTitle = "0D0D0D";
inline constexpr const char *SeparatorLine = "E1E0E6";
// Mini cart.
inline constexpr const char *CartText = "191919";
inline constexpr const char *CartShadow = "616681";
inline constexpr const char *White = "FFFFFF";
inline constexpr const char *kSkuPopWhiteHex = "FFFFFF";
inline constexpr const char *kVirtualPopWhiteHex = "FFFFFF";
inline constexpr const char *kVirtualPopTextHex = "191919";
inline constexpr const char *kVirtualPopNoticeBgHex = "FFEDED";
inline constexpr const char *kVirtualPopNoticeHex = "FF5050";
// The SKU choice's value items: greyed (drawn so whether chosen or not), chosen, choosable.
inline constexpr const char *kSkuItemGreyHex = "E5E4E9";
inline constexpr const char *kSkuItemChosenFillHex = "E9F3FF";
inline constexpr const char *kSkuItemTextHex = "191919";
inline constexpr const char *kSkuItemBorderHex = "E1E0E6";
inline constexpr const char *kSkuItemFillHex = "FFFFFF";
inline constexpr const char *kVirtualItemTextHex = "61616A";
inline constexpr const char *kVirtualHeaderTextHex = "191919";
inline constexpr const char *kVirtualHeaderStockHex = "8A8A8F";
inline constexpr const char *kVirtualNumberTextHex = "191919";
inline constexpr const char *kVirtualNumberLineHex = "E1E0E6";
inline constexpr const char *kScanListWhiteHex = "FFFFFF";
inline constexpr const char *kScanListFooterHex = "FFFFFF";
} // namespace ECOpenBillStyle
