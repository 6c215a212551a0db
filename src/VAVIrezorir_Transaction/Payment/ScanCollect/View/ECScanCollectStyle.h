#pragma once
// Colours and metrics of the scan-to-collect page. Hex colours without the mark; theme colours
// by their colour-map id.

#include "QNStyleKit.h"

#include <QColor>
#include <QFont>

namespace ECScanCollectStyle {
inline QColor hex(const char *text) { return QNStyleKit::hex(text, QColor(Qt::black)); }
using QNStyleKit::theme;
inline QFont font(int pixels)
{
    return QNStyleKit::font(QNStyleKit::Family::AppDefault, pixels, QNStyleKit::Pixels::AsGiven);
}

inline constexpr const char *kEntryBarHex = "525150";
inline constexpr const char *kWhiteHex = "FFFFFF";
inline constexpr const char *kCashTitleHex = "191919";
inline constexpr double kEntrySideInset = 37.5;
inline constexpr int kEntryHeight = 40;
inline constexpr int kEntryGapAboveFrame = 26;
inline constexpr int kEntryRadius = 4;
inline constexpr int kCollectButtonWidth = 40;
inline constexpr int kAmountTitleGap = 68;
inline constexpr int kCashBarHeight = 60;
inline constexpr int kCashBarNotch = 34;
} // namespace ECScanCollectStyle
