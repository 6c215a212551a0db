#pragma once
// Metrics and colours of the goods-share views and pages.

#include <QColor>

namespace ECGoodsShareStyle {
inline QColor tickBorderColor() { return QColor(0xDB, 0x2B, 0x13); }
inline QColor posterPageBackground() { return QColor(0xF2, 0xF2, 0xF6); }
inline QColor errorTextColor() { return QColor(0x99, 0x99, 0x99); }
constexpr int kThumbSize = 70;
constexpr int kThumbStep = 80;
constexpr int kThumbLeft = 15;
constexpr int kBannerHeight = 40;
} // namespace ECGoodsShareStyle
