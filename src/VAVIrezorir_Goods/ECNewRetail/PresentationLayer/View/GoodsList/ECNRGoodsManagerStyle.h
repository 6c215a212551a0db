#pragma once
// Colours, fonts and metrics of the new-retail goods manager: its batch-mode title and the bottom
// operation bar. Theme colours by their colour-map id.

#include "QNStyleHelpers.h"

#include <QColor>
#include <QFont>

namespace ECNRGoodsManagerStyle {
using QNStyleHelpers::theme;
using QNStyleHelpers::systemFont;
using QNStyleHelpers::setTextColor;

inline constexpr const char *kMainOneId = "kMain_one";
inline constexpr const char *kMainTwoId = "kMain_two";
inline constexpr const char *kAssistOneId = "kAssist_one";
inline constexpr const char *kWhiteId = "kMain_white";

// The bottom bar: 50 high, plus the home indicator's 34 where there is one.
inline constexpr int kBarHeight = 50;
inline constexpr int kHomeIndicator = 34;
inline constexpr int kBarCornerRadius = 10;
inline constexpr int kBarSideMargin = 15;
inline constexpr int kControlWidth = 90;
inline constexpr int kMarkWidth = 80;
inline constexpr int kMarkSize = 20;
inline constexpr int kOnSaleBesideOffSale = 120; // put-on control's right distance beside take-off
inline constexpr int kOnSaleAlone = 15;           // put-on control's right distance alone
// The batch-mode title.
inline constexpr int kTitleWidth = 120;
inline constexpr int kTitleHeight = 30;
inline constexpr int kTitleFontSize = 18;
inline constexpr int kTabMenuHeight = 44;
} // namespace ECNRGoodsManagerStyle
