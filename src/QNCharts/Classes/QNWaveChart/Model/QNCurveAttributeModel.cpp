/*
 * Holds a wave chart's data and turns it into pixel positions. Setting the labels picks the grid
 * kind, and setting the lines colours them and fixes the maximum; computePoints then combines the
 * kind's gap count, the maximum and the view size into a position for each point. It therefore
 * needs the lines and the view size set beforehand.
 */
#include "QNCurveAttributeModel.h"

#include "QNString.h"
#include "QNWaveDataManage.h"

#include <algorithm>

void QNCurveAttributeModel::setTimesArray(const QStringList &labels)
{
    m_timesArray = labels;
    const qsizetype count = labels.size();
    // The first matching bound wins, so 10 labels give kind 2 and 31 give kind 5. This overwrites
    // a kind forced earlier.
    if (count <= 7)
        m_curveAttributeType = 1;
    else if (count <= 13)
        m_curveAttributeType = 2;
    else if (count <= 15)
        m_curveAttributeType = 3;
    else if (count <= 24)
        m_curveAttributeType = 0;
    else if (count <= 30)
        m_curveAttributeType = 4;
    else if (count <= 31)
        m_curveAttributeType = 5;
    else if (count <= 58)
        m_curveAttributeType = 6;
    else
        m_curveAttributeType = 7;
}

void QNCurveAttributeModel::setLinesArray(const QList<QNWaveLineModelPtr> &lines)
{
    m_linesArray = lines;
    for (qsizetype i = 0; i < m_linesArray.size(); ++i) {
        if (!m_linesArray[i])
            continue;
        // The empty case is split off because last() needs at least one colour, and it is
        // evaluated even when line i has its own.
        if (m_lineColors.isEmpty())
            m_linesArray[i]->setPathColor(QColor());
        else
            m_linesArray[i]->setPathColor(m_lineColors.value(i, m_lineColors.last()));
    }
    // Replaces any value given to setMaxYValue before.
    getMaxYValue();
}

int QNCurveAttributeModel::getSepCount() const
{
    // Kinds 0 to 7 put their first and last positions at the plot's two ends; any other kind
    // has a single position and divides by one gap.
    if (m_curveAttributeType > 7)
        return 1;
    // The first entry counts positions; the gaps between them are one fewer.
    return QNWaveDataManage::allSepCount(*this).value(0) - 1;
}

void QNCurveAttributeModel::getMaxYValue()
{
    // Starting at 1 keeps the later division by the maximum from hitting zero when all values are
    // 0.
    double maximum = 1.0;
    for (const QNWaveLineModelPtr &line : std::as_const(m_linesArray)) {
        if (line)
            maximum = std::max(maximum, line->maxLineValue());
    }
    if (m_curveAttributeLineType == 1)
        maximum = std::max(maximum, QNString::leadingDoubleValue(m_saverageValue));
    m_maxYValue = maximum;
}

void QNCurveAttributeModel::computePoints()
{
    const int gaps = getSepCount();
    m_maxXuseWidth = m_maxXWidth - 10 - m_yAxialWidth;
    m_topSpace = 5;
    // With a height of 200 and default bands, the compact kind gets 200 - 20 - 2 - 5 = 173 and the
    // other 158.
    if (m_curveAttributeContextType == 1)
        m_maxYuseHeight = m_maxYHeight - m_bottomTitlesHeight - 2 - m_topSpace;
    else
        m_maxYuseHeight = m_maxYHeight - m_bottomTitlesHeight - m_bottomSepHeight - 2 - m_topSpace - 5;
    // The maximum lands at y 7 and zero at the plot's bottom: 180 in the compact example, exactly
    // where the label row starts.
    const auto yOf = [this](double value) { return (1 - value / m_maxYValue) * m_maxYuseHeight + 2 + m_topSpace; };
    if (m_curveAttributeLineType == 1)
        m_saverageValuePointY = yOf(QNString::leadingDoubleValue(m_saverageValue));
    m_bottomTitlesY = m_maxYHeight - m_bottomTitlesHeight;
    // A width of 309 without a y axis (-1) leaves 300; six gaps are 50 apart, with points from x 4
    // to 304.
    m_spaceWidth = (m_maxXWidth - 10 - m_yAxialWidth) / gaps;

    const qsizetype wanted = qsizetype(gaps) + 1;
    // Every line is padded first and then every line trimmed, so a line keeps its latest values.
    for (const QNWaveLineModelPtr &line : std::as_const(m_linesArray)) {
        // Padding and trimming change the line objects themselves, so a later layout starts from
        // the adjusted points.
        if (line && line->pointArray().size() < wanted)
            addZeroPointModel(line, int(wanted - line->pointArray().size()));
    }
    for (const QNWaveLineModelPtr &line : std::as_const(m_linesArray)) {
        // Drops from the front: 10 points with 7 wanted lose the first 3.
        if (line && line->pointArray().size() > wanted)
            line->pointArray().remove(0, line->pointArray().size() - wanted);
    }
    for (const QNWaveLineModelPtr &line : std::as_const(m_linesArray)) {
        if (!line)
            continue;
        const QList<QNWavePointModelPtr> &points = line->pointArray();
        for (qsizetype i = 0; i < points.size(); ++i)
            points[i]->setPoint(QPointF(double(i) * m_spaceWidth + 5 + m_yAxialWidth, yOf(points[i]->value())));
    }
}

void QNCurveAttributeModel::addZeroPointModel(const QNWaveLineModelPtr &line, int count)
{
    if (!line)
        return;
    for (int i = 0; i < count; ++i)
        line->addOnePoint(QStringLiteral("0"));
}
