#pragma once
// Colours and metrics of the stock-change pop-ups.

#include <QColor>

namespace ECInventoryStyle {
inline QColor placeholderColor() { return QColor(0x4D, 0x4D, 0x4D); }
inline QColor lineColor() { return QColor(0x2A, 0x29, 0x33); }
inline QColor cursorColor() { return QColor(0x67, 0x69, 0xD9); }
inline QColor unchosenModeColor() { return QColor(0x30, 0x32, 0x3C); }
constexpr qint64 kMaxCount = 999999;
constexpr double kDisabledAlpha = 0.3;
} // namespace ECInventoryStyle
