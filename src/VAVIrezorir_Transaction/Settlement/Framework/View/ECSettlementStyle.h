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
} // namespace ECSettlementStyle
