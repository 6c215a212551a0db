#pragma once
// Colours and metrics of the exchange list rows, the exchange detail and its header card, and
// the after-sale filter title. Hex colours without the mark; theme colours by their colour-map id.

#include "ECRightsStyle.h"

namespace ECExchangeRightsStyle {
using namespace ECRightsStyle;

// Rows and cards.
inline constexpr int kStatusHeight = 40;
inline constexpr int kGoodsHeight = 100;
inline constexpr int kImageSide = 80;
inline constexpr int kTitleOneLine = 17;
inline constexpr int kTitleTwoLines = 34;
inline constexpr int kBarSpace = 50;
inline constexpr double kStatusFontSize = 14;

// Pages.
inline constexpr double kFooterHeight = 56;
inline constexpr double kBarHeight = 60;
inline constexpr double kBarHomeIndicator = 34;
} // namespace ECExchangeRightsStyle
