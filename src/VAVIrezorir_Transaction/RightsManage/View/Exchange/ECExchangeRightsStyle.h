#pragma once
// Colours and metrics of the exchange list rows, the exchange detail and its header card, and
// the after-sale filter title. Hex colours without the mark; theme colours by their colour-map id.

#include "ECTSPublicStyle.h"

namespace ECExchangeRightsStyle {
using ECTSPublicStyle::hex;
using ECTSPublicStyle::setTextColor;
using ECTSPublicStyle::systemFont;
using ECTSPublicStyle::theme;

inline constexpr const char *kMainOneId = "kMain_one";
inline constexpr const char *kMainBlackId = "kMain_black";
inline constexpr const char *kMainWhiteId = "kMain_white";
inline constexpr const char *kAssistOneId = "kAssist_one";
inline constexpr const char *kAssistSexId = "kAssist_sex";
inline constexpr const char *kGoodsBlockHex = "F9F9F9";
inline constexpr const char *kTitleHex = "191919";
inline constexpr const char *kSubTextHex = "8A8A8F";
inline constexpr const char *kSpacerHex = "F7F7FA";

// Rows and cards.
inline constexpr int kSide = 15;
inline constexpr int kTopDeadZone = 20;  // a row's top points take no touch
inline constexpr int kRowGap = 10;
inline constexpr int kStatusHeight = 40;
inline constexpr int kGoodsHeight = 100;
inline constexpr int kImageSide = 80;
inline constexpr int kLineHeight = 17;
inline constexpr int kTitleOneLine = 17;
inline constexpr int kTitleTwoLines = 34;
inline constexpr int kBarSpace = 50;
inline constexpr double kFontSize = 13;
inline constexpr double kStatusFontSize = 14;

// Pages.
inline constexpr int kToastType = 2;
inline constexpr double kToastSeconds = 2.0;
inline constexpr double kFooterHeight = 56;
inline constexpr double kBarHeight = 60;
inline constexpr double kBarHomeIndicator = 34;
} // namespace ECExchangeRightsStyle
