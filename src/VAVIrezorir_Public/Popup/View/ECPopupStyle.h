#pragma once
// Colours and metrics of the e-commerce pop-ups' own views. Hex colours without the mark.

#include "QNStyleKit.h"

#include <QColor>

namespace ECPopupStyle {
inline QColor hex(const char *text) { return QNStyleKit::hex(text, QColor(Qt::white)); }
// The dark pop list.
inline constexpr const char *kPopListContainerHex = "161922";
inline constexpr const char *kPopListCellHex = "1C1F2B";
inline constexpr const char *kPopListTitleHex = "E6E6E6";
inline constexpr const char *kPopListLineHex = "292832";
inline constexpr int kPopListRowHeight = 55;
inline constexpr int kPopListGap = 10;
inline constexpr int kPopListCancelHeight = 65;
inline constexpr QColor presentMaskColor(int alpha) { return QColor(0, 0, 0, alpha); }
} // namespace ECPopupStyle
