#pragma once
// The workbench statistics pages' colours. Constants only; any thread.

#include <QColor>

namespace ECWorkbenchStatisticsStyle {
inline constexpr QColor sheetDimColor(int alpha) { return QColor(0, 0, 0, alpha); }
} // namespace ECWorkbenchStatisticsStyle
