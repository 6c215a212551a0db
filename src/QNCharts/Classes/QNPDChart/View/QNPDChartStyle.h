#pragma once
// Metrics, fonts and colours of the pie chart's centre labels. Hex colours without the mark.

#include "QNPDColorHex.h"
#include "QNStyleKit.h"

#include <QColor>
#include <QFont>

namespace QNPDChartStyle {
inline constexpr int kMidViewSize = 100;
inline constexpr double kNumLabelTop = 27.5;   // 50 - 5 / 2 - 20: just above the middle
inline constexpr double kTotalLabelTop = 52.5; // (100 + 5) / 2: just below it
inline constexpr int kLabelHeight = 20;
inline constexpr double kNumFontSize = 25;
inline constexpr double kTotalFontSize = 13;
inline QColor labelColour() { return QNPDColorHex::colorWithHexString(QStringLiteral("61616A")).value_or(QColor()); }
inline QFont systemFont(double size, bool bold)
{
    return QNStyleKit::font(QNStyleKit::Family::AppDefault, size, QNStyleKit::Pixels::Rounded,
                            QNStyleKit::boldWeight(bold));
}
} // namespace QNPDChartStyle
