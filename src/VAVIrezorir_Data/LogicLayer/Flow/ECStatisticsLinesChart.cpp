/*
 * Builds the wave chart's model from a parsed trend answer in two passes, one finding the x labels
 * and one converting the lines. The answer is only read, and a null one takes the same path with
 * an empty list.
 */
#include "ECStatisticsLinesChart.h"

#include "QNWaveLineModel.h"

namespace ECStatisticsLinesChart {

QNCurveAttributeModelPtr curveAttributeModel(const ECStatisticsLinesModelPtr &lines, const QColor &lineColour)
{
    auto model = std::make_shared<QNCurveAttributeModel>();
    model->setCurveAttributeLineType(0);
    model->setLineColors({lineColour});
    const QList<ECStatisticsLineModelPtr> answerLines = lines ? lines->data : QList<ECStatisticsLineModelPtr>();
    QStringList times;
    // One set of labels serves the whole chart: if the first line has no times and the second has
    // seven, those seven are used for both.
    for (const ECStatisticsLineModelPtr &line : answerLines) {
        if (!line->times.isEmpty()) {
            times = line->times;
            break;
        }
    }
    QList<QNWaveLineModelPtr> chartLines;
    for (const ECStatisticsLineModelPtr &line : answerLines) {
        auto chartLine = std::make_shared<QNWaveLineModel>();
        chartLine->setMaxLineValue(line->maxValue);
        for (const QString &value : line->pointValues)
            chartLine->addOnePoint(value);
        chartLines.append(chartLine);
    }
    // The labels first: they choose the grid; the lines then take their colour and the maximum.
    model->setTimesArray(times);
    model->setLinesArray(chartLines);
    return model;
}

} // namespace ECStatisticsLinesChart
