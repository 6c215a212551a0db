#pragma once
// Colours, fonts and metrics of the city send pages (the package pages of the store's delivery
// service and of the own rider, and their tab frame). Theme colours by their colour-map id.

#include "QNStyleKit.h"
#include "QNStylePalette.h"

#include <QColor>
#include <QFont>

namespace ECCitySendStyle {
using QNStyleKit::theme;
using QNStylePalette::setBackground;
using QNStylePalette::setTextColor;
inline QFont citySendFont(double size)
{
    return QNStyleKit::font(QNStyleKit::Family::Cjk, size, QNStyleKit::Pixels::Rounded);
}

inline constexpr const char *kGreyFillId = "kAssist_sex";
inline constexpr const char *kAccentId = "kMain_one";
inline constexpr const char *kBlackId = "kMain_black";
inline constexpr const char *kBorderId = "kMain_four";
inline constexpr const char *kDetailId = "kMain_three";
inline constexpr const char *kWhiteId = "kMain_white";

// Bottom bar: 60 high (plus the safe area), the service's message 40 above the buttons.
inline constexpr int kBarHeight = 60;
inline constexpr int kBarSafeAreaExtra = 34;
inline constexpr int kNoticeHeight = 40;
inline constexpr int kButtonInset = 15;
inline constexpr int kButtonTop = 10;
inline constexpr int kButtonHeight = 40;
inline constexpr int kButtonRadius = 20;
inline constexpr double kButtonFont = 18;

// Table.
inline constexpr double kGoodsRowHeight = 90;
inline constexpr double kHeaderHeight = 10;
inline constexpr double kNoneHeight = 0.01;
inline constexpr double kCompanyRowHeight = 50;
inline constexpr double kTipHeaderHeight = 43;
inline constexpr double kRemarkHeight = 245;
inline constexpr double kCompanyTitleWidth = 200;
inline constexpr double kTipFont = 14;

inline constexpr int kToastType = 2;
inline constexpr double kToastSeconds = 2.0;
} // namespace ECCitySendStyle
