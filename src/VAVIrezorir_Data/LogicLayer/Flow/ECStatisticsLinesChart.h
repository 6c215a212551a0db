#pragma once
// The trend answer turned into the wave chart's input, as the trade and passenger-flow pages
// draw it: the single-line kind without an average line (whatever the number of lines), every
// line in one colour, the x labels of the first line that has any, one chart line per answer
// line with its largest value and its points in order. Widget-free; main thread.

#include "ECStatisticsLinesModel.h"
#include "QNCurveAttributeModel.h"

#include <QColor>

namespace ECStatisticsLinesChart {

// Never null: no lines (or no answer) give a model without lines and with no x labels.
QNCurveAttributeModelPtr curveAttributeModel(const ECStatisticsLinesModelPtr &lines, const QColor &lineColour);

} // namespace ECStatisticsLinesChart
