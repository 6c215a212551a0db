#pragma once
// Colours and metrics of the e-commerce shared small views. Design values for the 375-wide
// screen; scaled ones go through ECRatioValue.

#include <QColor>

namespace ECKitStyle {
// The self-removing toast: black at 60 % over the page, white 13-point text.
inline QColor toastBackground() { return QColor::fromRgbF(0, 0, 0, 0.6f); }
inline QColor toastText() { return QColor(Qt::white); }
inline constexpr int kToastTag = 999;
inline constexpr int kToastFontSize = 13;
inline constexpr double kToastSideMargin = 37.5;
inline constexpr double kToastInset = 10.5;
inline constexpr double kToastMinTextHeight = 19;
inline constexpr double kToastDefaultSeconds = 2;
// A press held this long on a copyable label offers the copy menu.
inline constexpr int kCopyLongPressMs = 500;
} // namespace ECKitStyle
