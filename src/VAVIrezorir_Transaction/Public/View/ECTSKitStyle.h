#pragma once
// Colours and metrics of the transaction module's shared pages and views (one-choice filter
// grid, goods-code scan bar, flag page, ID-card photo page, link label). Theme colours by their
// colour-map id; hex colours through the colour helper.

#include "QNStyleHelpers.h"

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QWidget>

namespace ECTSKitStyle {
using QNStyleKit::theme;
// The shared colour and face; the fill here leaves buttons their own.
using QNStyleHelpers::hex;
using QNStyleHelpers::systemFont;
using QNStylePalette::setTextColor;
using QNStylePalette::setBackground;

inline constexpr const char *kMainOneId = "kMain_one";
inline constexpr const char *kMainThreeId = "kMain_three";
inline constexpr const char *kMainFourId = "kMain_four";
inline constexpr const char *kAssistSexId = "kAssist_sex";

inline constexpr const char *kWhiteHex = "FFFFFF";
inline constexpr const char *kBlackHex = "000000";
inline constexpr const char *kLightGreyHex = "AAAAAA"; // the platform's light grey (2/3 white)
// The entry bar over the goods scanner: a light grey at 10 % over the camera picture.
inline constexpr const char *kScanEntryBarHex = "DFDFDF1A";

// One-choice filter page.
inline constexpr double kFilterMaskAlpha = 0.6;
inline constexpr double kFilterItemHeight = 50;
inline constexpr double kFilterHeaderHeight = 20;
inline constexpr double kFilterPillRadius = 15;
inline constexpr double kFilterPillBorder = 0.5;
inline constexpr QColor modalMaskColor(int alpha) { return QColor(0, 0, 0, alpha); }
} // namespace ECTSKitStyle
