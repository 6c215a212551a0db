#pragma once
// Colours, fonts and metrics of the guide goods pages: the list rows, the search page and its
// empty result, the hot-selling ranking's rows and sort bar. Theme colours by their colour-map
// id; hex colours without the mark.

#include "QNStyleKit.h"
#include "QNStylePalette.h"

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QWidget>

namespace ECPurchaseGoodsStyle {
using QNStyleKit::theme;
inline QColor hex(const char *text, const QColor &fallback = QColor(Qt::black))
{
    return QNStyleKit::hex(text, fallback);
}
inline QFont systemFont(double size, bool bold = false)
{
    return QNStyleKit::font(QNStyleKit::Family::AppDefault, size, QNStyleKit::Pixels::Rounded,
                            QNStyleKit::boldWeight(bold));
}
using QNStylePalette::setTextColor;
inline void setBackground(QWidget *view, const QColor &color)
{
    QNStylePalette::setBackground(view, color, {QPalette::Button});
}

inline constexpr const char *kAssistSexId = "kAssist_sex";
inline constexpr const char *kMainOneId = "kMain_one";
inline constexpr const char *kMainTwoId = "kMain_two";
inline constexpr const char *kWhiteId = "kMain_white";
inline constexpr const char *kTitleHex = "191919";
inline constexpr const char *kGreyHex = "999999";
inline constexpr const char *kCommissionHex = "FF6A00";
inline constexpr const char *kEmptyPrefixHex = "111111";
inline constexpr const char *kHotPriceHex = "61616a";

// The guide goods row.
inline constexpr int kRowHeight = 128;
inline constexpr int kRowInset = 10;
inline constexpr int kRowRadius = 5;
inline constexpr int kThumbSide = 100;
inline constexpr int kShareSide = 28;
inline constexpr int kSearchHeaderHeight = 45;
inline constexpr double kPriceTagFontSize = 10;
inline constexpr int kPriceTagRadius = 7;
inline constexpr double kEmptyFontSize = 13;

// The hot-selling ranking.
inline constexpr int kHotRowHeight = 100;
inline constexpr int kHotSortBarHeight = 40;
inline constexpr double kHotSectionHeaderHeight = 10;
inline constexpr double kHotSortFontSize = 15;
} // namespace ECPurchaseGoodsStyle
