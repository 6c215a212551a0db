#pragma once
// Colours, fonts and metrics of the new-retail goods rows, their operation panel and the goods
// search (its header, its empty result). Theme colours by their colour-map id; hex colours
// without the mark.

#include "QNStyleKit.h"
#include "QNStylePalette.h"

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QWidget>

namespace ECNRGoodsListStyle {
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

inline constexpr const char *kMainOneId = "kMain_one";
inline constexpr const char *kMainFourId = "kMain_four";
inline constexpr const char *kWhiteId = "kMain_white";
inline constexpr const char *kButtonTitleHex = "191919";
inline constexpr const char *kPriceHex = "191919";
inline constexpr const char *kPanelHex = "FFFFFFF2"; // the operation panel: white at 95 %
inline constexpr const char *kBadgeHex = "00000080";
inline constexpr const char *kSearchHeaderHex = "EAEBED";
inline constexpr const char *kEmptyPrefixHex = "111111";

// The goods row.
inline constexpr int kRowHeight = 100;
inline constexpr double kSectionHeaderHeight = 5;
inline constexpr double kSectionFooterHeight = 0.1;
inline constexpr int kImageSize = 80;
inline constexpr int kImageLeading = 15;
inline constexpr int kImageLeadingBatch = 42;
inline constexpr int kMarkSize = 20;
inline constexpr int kMoreSize = 30;
inline constexpr int kBadgeHeight = 18;
inline constexpr int kAnimationMs = 300;
inline constexpr int kPanelFadeMs = 250;
// The strip buttons: 60 by 80, their bottom 1 point above the row's bottom; the lead and tail
// spacing by how many buttons are left.
inline constexpr int kStripButtonWidth = 60;
inline constexpr int kStripButtonHeight = 80;
inline constexpr int kStripBottomGap = 1;
inline constexpr int kStripSpacing4 = 10;
inline constexpr int kStripSpacing3 = 30;
inline constexpr int kStripSpacing2 = 50;
inline constexpr double kStripTitleSize = 13;

// The search header.
inline constexpr int kSearchHeaderHeight = 30;
inline constexpr int kSearchHeaderRadius = 5;
inline constexpr double kSearchHeaderFontSize = 15;
inline constexpr double kEmptyFontSize = 13;
} // namespace ECNRGoodsListStyle
