#pragma once
// Colours and metrics of the area-code picker.

#include <QColor>

namespace ECAreaCodeStyle {
inline QColor titleColor() { return QColor(0x19, 0x19, 0x19); }
inline QColor maskColor() { return QColor(0, 0, 0, 128); }
constexpr int kTitleTop = 160;
constexpr int kTitleHeight = 50;
constexpr int kRowHeight = 50;
} // namespace ECAreaCodeStyle
