/*
 * Fixed colours and pixel sizes shared by the overlay's label and its toast, kept inline so
 * several sources can include them.
 */
#pragma once
// The performance overlay's colours and text size.

#include <QColor>

namespace PZMarginStyle {
inline QColor labelText() { return QColor(Qt::blue); }
inline QColor labelBackground() { return QColor(Qt::green); }
inline QColor toastText() { return QColor(Qt::white); }
inline QColor toastBackground() { return QColor(Qt::gray); }
inline constexpr int kLabelFontPixels = 9;
inline constexpr int kCornerRadius = 5;
inline constexpr int kToastHeight = 30;
// Half of kToastHeight, which makes the ends half circles.
inline constexpr int kToastCornerRadius = 15;
} // namespace PZMarginStyle
