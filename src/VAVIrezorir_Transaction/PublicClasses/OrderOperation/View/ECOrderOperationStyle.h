#pragma once
// Metrics and colours of the order-operation views.

#include <QColor>

namespace ECOrderOperationStyle {
inline QColor noticeTextColor() { return QColor(0xFF, 0x8C, 0x00); }
inline QColor noticeBackground() { return QColor(0xFF, 0xF7, 0xEB); }
constexpr int kNoticeMargin = 15;
constexpr int kNoticeFontPixels = 13;
} // namespace ECOrderOperationStyle
