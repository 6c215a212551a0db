#pragma once
// Colours, fonts and metrics of the new-retail goods detail page (its head and tab container)
// and of its marketing activities tab. Theme colours by their colour-map id; sizes in points.

#include "QNStyleHelpers.h"
#include "QNStylePalette.h"

#include <QColor>
#include <QFont>
#include <QWidget>

namespace ECNRGoodsDetailStyle {
using QNStyleHelpers::theme;
using QNStyleHelpers::systemFont;
using QNStyleHelpers::setTextColor;
inline void setBackground(QWidget *view, const QColor &color) { QNStylePalette::setBackground(view, color); }

inline constexpr const char *kMainOneId = "kMain_one";
inline constexpr const char *kMainThreeId = "kMain_three";
inline constexpr const char *kMainFourId = "kMain_four";
inline constexpr const char *kAssistSexId = "kAssist_sex";
inline constexpr const char *kWhiteId = "kMain_white";

// The head.
inline constexpr int kHeadHeight = 120;
inline constexpr int kHeadImageSize = 90;
inline constexpr int kHeadMargin = 15;
inline constexpr int kHeadButtonWidth = 64;
inline constexpr int kHeadButtonHeight = 28;
inline constexpr double kFoldSeconds = 0.2;
// The tab container.
inline constexpr double kTabTitleSize = 15;
inline constexpr int kShadowHeight = 25;
// The activities tab.
inline constexpr int kActivityRowEstimate = 50;
inline constexpr int kActivityHeaderHeight = 10;
inline constexpr int kActivityCardMargin = 12;
inline constexpr int kActivityCornerRadius = 5;
inline constexpr int kActivityArrowSize = 16;
} // namespace ECNRGoodsDetailStyle
