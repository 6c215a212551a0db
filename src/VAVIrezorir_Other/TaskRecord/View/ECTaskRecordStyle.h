#pragma once
// Metrics, fonts and colours of the task record pages, in one place.

#include "QNStyleKit.h"

#include <QColor>
#include <QFont>
#include <QString>

namespace ECTaskRecordStyle {
// Row heights: the card is the row less its 10-point top gap.
inline constexpr double kCellHeight = 142;
inline constexpr double kFailureCellHeight = 184;
inline constexpr int kCardTop = 10;
inline constexpr int kCardInset = 10;
inline constexpr double kCardRadius = 5;
inline constexpr int kLineTop = 42;
inline constexpr int kCenterLineTop = 126;
inline constexpr int kFailButtonWidth = 80;
inline constexpr int kFailButtonHeight = 26;
inline constexpr int kSearchBarHeight = 50;
// Hex without the mark: the line colour the theme map has no id for.
inline constexpr const char *kLineHex = "E1E0E6";

using QNStyleKit::theme;
inline QColor lineColor() { return QNStyleKit::hex(kLineHex, QColor()); }

// The PingFang faces of the design map to the app's CJK font at the given weight.
inline QFont font(int pixelSize, QFont::Weight weight)
{
    return QNStyleKit::font(QNStyleKit::Family::AppDefault, pixelSize, QNStyleKit::Pixels::AsGiven, weight);
}
inline QFont semibold(int pixelSize) { return font(pixelSize, QFont::DemiBold); }
inline QFont regular(int pixelSize) { return font(pixelSize, QFont::Normal); }
} // namespace ECTaskRecordStyle
