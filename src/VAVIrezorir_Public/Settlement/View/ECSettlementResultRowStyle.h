/*
 * Holds the sizes, gaps and state colours from which the result row computes both its layout and
 * its height, so changing one value moves both together.
 */
#pragma once
// Colours and metrics of the settlement result rows. Hex colours without the mark.

#include "QNStyleKit.h"

#include <QColor>

namespace ECSettlementResultRowStyle {
// Black is handed over as the fallback colour.
inline QColor hex(const char *text) { return QNStyleKit::hex(text, QColor(Qt::black)); }
inline constexpr const char *kWaitingHex = "FFB025";
inline constexpr const char *kFailedHex = "FF5050";
inline constexpr int kIconWidth = 90;
inline constexpr int kIconTop = 25;
// The larger icon raises the row's height from 200 to 270: 30 + 155 instead of 25 + 90, plus the
// same 85 below.
inline constexpr int kCardIconWidth = 155;
inline constexpr int kCardIconTop = 30;
inline constexpr int kStatusGap = 15;
inline constexpr int kStatusHeight = 24;
inline constexpr int kDescGap = 6;
inline constexpr int kDescHeight = 20;
inline constexpr int kBottom = 20;
inline constexpr int kSideInset = 15;
inline constexpr int kStatusPixels = 18;
inline constexpr int kDescPixels = 13;
} // namespace ECSettlementResultRowStyle
