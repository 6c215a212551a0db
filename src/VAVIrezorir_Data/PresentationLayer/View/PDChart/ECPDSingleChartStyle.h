#pragma once
// Metrics, fonts and colours of the ring chart, its centre view and its pop-over. Hex colours
// without the mark.

#include "QNPDColorHex.h"
#include "QNStyleHelpers.h"
#include "QNStyleKit.h"

#include <QColor>
#include <QFont>

namespace ECPDSingleChartStyle {
inline QColor theme(const char *id) { return QNStyleKit::theme(id); }
// The chart's ground and the arcs' fill.
inline QColor ground() { return theme("kAssist_sex"); }
// The track ring until the owner sets its own colour.
inline QColor defaultTrack() { return QNPDColorHex::colorWithHexString(QStringLiteral("DADADA")).value_or(QColor()); }
inline QColor labelColour() { return theme("kMain_three"); }

inline constexpr double kTitleHeight = 18;
inline constexpr double kTitleFontSize = 11;
inline constexpr double kSubTitleOverlap = 10; // the figure's frame starts 10 above the middle
inline constexpr double kSubTitleBottom = 10;
inline constexpr double kNumberFontSize = 12;
inline constexpr double kMinNumberFontSize = 8;

inline constexpr double kPoperLabelTop = 4;
inline constexpr double kPoperLabelHeight = 20;

inline QFont systemFont(double size)
{
    return QNStyleKit::font(QNStyleKit::Family::AppDefault, size, QNStyleKit::Pixels::Rounded);
}
// The design's numeric face.
using QNStyleHelpers::numberFont;
} // namespace ECPDSingleChartStyle
