/*
 * Names the settlement colours by use, as compile-time constants, and makes the QNStyleHelpers
 * functions reachable through this namespace. Hex values and theme ids share the type const char
 * *, so the compiler cannot tell them apart; the caller must look each up in the matching way.
 */
#pragma once
// Colours, fonts and metrics of the settlement pages and their modules. Hex colours without the
// mark; theme colours by their colour-map id.

#include "QNStyleHelpers.h"

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QWidget>

namespace ECSettlementStyle {
using namespace QNStyleHelpers;

// Start-price warning strip.
inline constexpr const char *kStartPriceBackground = "FFDCDC";
inline constexpr const char *kStartPriceText = "FF5050";
inline constexpr const char *kWhite = "FFFFFF";
inline constexpr const char *kMainColorId = "kMain_one";
inline constexpr const char *kMainTwoId = "kMain_two";
inline constexpr const char *kMainThreeId = "kMain_three";
inline constexpr const char *kDimBackground = "000000";
// Black at the given opacity: alpha runs from 0 (clear) to 255 (opaque), and a value outside that
// range makes the QColor invalid.
inline constexpr QColor expressTintColor(int alpha) { return QColor(0, 0, 0, alpha); }
// The same hex value stands under several names, one per use, so changing one leaves the others as
// they are.
inline constexpr const char *kExCellTextHex = "191919";
inline constexpr const char *kExCellAddressHex = "666666";
inline constexpr const char *kExpressTitleHex = "191919";
inline constexpr const char *kExFormTextHex = "191919";
inline constexpr const char *kCustomFieldTitleHex = "191919";
inline constexpr const char *kCfOptionTextHex = "191919";
inline constexpr const char *kCfCellTitleHex = "191919";
inline constexpr const char *kCfCellValueHex = "333333";
inline constexpr const char *kCfCellDotHex = "FF5050";
inline constexpr const char *kSsgMarkText = "8A8A8F";
inline constexpr const char *kIDCardBottomShadowHex = "616681";
inline constexpr const char *kIDCardLabelHex = "333333";
inline constexpr const char *kIDCardLineHex = "EEEEEE";
inline constexpr const char *kIDCardTipHex = "999999";
} // namespace ECSettlementStyle
