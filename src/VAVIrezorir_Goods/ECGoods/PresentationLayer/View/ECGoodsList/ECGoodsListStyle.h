#pragma once
// Colours, fonts and metrics of the micro-mall goods screens: the goods row, its operation
// panel, the two bottom bars of the management page and its floating add button. Theme colours
// by their colour-map id; hex colours without the mark.

#include "QNStyleKit.h"
#include "QNStylePalette.h"

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QWidget>

namespace ECGoodsListStyle {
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
// Buttons on the bars draw on the same fill.
inline void setBackground(QWidget *view, const QColor &color)
{
    QNStylePalette::setBackground(view, color, {QPalette::Button});
}

inline constexpr const char *kMainOneId = "kMain_one";
inline constexpr const char *kMainTwoId = "kMain_two";
inline constexpr const char *kMainFourId = "kMain_four";
inline constexpr const char *kAssistOneId = "kAssist_one";
inline constexpr const char *kAssistSexId = "kAssist_sex";
inline constexpr const char *kAssistSevenId = "kAssist_seven";
inline constexpr const char *kWhiteId = "kMain_white";
inline constexpr const char *kPriceHex = "191919";
// The operation panel: black at 70 % over a white row, drawn opaque so the row's price and
// counts never show through its titles.
inline constexpr const char *kPanelHex = "4D4D4D";
inline constexpr const char *kBadgeHex = "00000080";

// The goods row.
inline constexpr int kRowHeight = 130;
inline constexpr int kImageSize = 100;
inline constexpr int kImageLeading = 15;
inline constexpr int kImageLeadingBatch = 42;
inline constexpr int kMarkSize = 20;
inline constexpr int kMoreSize = 30;
inline constexpr int kBadgeHeight = 20;
inline constexpr int kBadgeRadius = 4;
inline constexpr int kPanelButtonWidth = 60;
inline constexpr int kPanelButtonHeight = 50;
inline constexpr int kAnimationMs = 300;
inline constexpr int kPanelFadeMs = 250;

// The bars.
inline constexpr int kBatchBarHeight = 50;
inline constexpr int kOperationBarHeight = 80;
inline constexpr int kSafeAreaBottom = 34;
inline constexpr int kCancelSpacingWide = 122;
inline constexpr int kCancelSpacingNarrow = 30;
inline constexpr int kBarButtonWidth = 80;
inline constexpr int kBarButtonHeight = 34;
} // namespace ECGoodsListStyle
