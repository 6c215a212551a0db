#pragma once
// The whole wave chart as a page fills it: the lines, x labels and options, and the layout
// computePoints derives from the view's size (plot band, point spacing, every point's
// position). Pages fill it in this order, because the setters take colours and the maximum
// at once: line type, colours, the average (line type 1), the lines with their points, the x
// labels (optionally forcing a grid kind), then the lines into the model; then hand it to a
// QNWave and call strokePath. Lengths are the view's points. Plain object, held through
// QNCurveAttributeModelPtr; main thread.

#include "QNWaveLineModel.h"

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

class QNCurveAttributeModel
{
public:
    QNCurveAttributeModel() = default;

    // Band between the plot and the x-label row, and the label row's height.
    double bottomSepHeight() const { return m_bottomSepHeight; }
    void setBottomSepHeight(double height) { m_bottomSepHeight = height; }
    double bottomTitlesHeight() const { return m_bottomTitlesHeight; }
    void setBottomTitlesHeight(double height) { m_bottomTitlesHeight = height; }

    // Colours given to the lines in order when the lines are set.
    QList<QColor> lineColors() const { return m_lineColors; }
    void setLineColors(const QList<QColor> &colours) { m_lineColors = colours; }

    // Stores the lines, colours them from lineColors (line i the i-th colour, past the end the
    // last one, none without colours) and recomputes maxYValue.
    const QList<QNWaveLineModelPtr> &linesArray() const { return m_linesArray; }
    void setLinesArray(const QList<QNWaveLineModelPtr> &lines);

    // The average (line type 1): its value text, its title, and its computed y.
    QString saverageValue() const { return m_saverageValue; }
    void setSaverageValue(const QString &value) { m_saverageValue = value; }
    QString saverageTitle() const { return m_saverageTitle; }
    void setSaverageTitle(const QString &title) { m_saverageTitle = title; }
    double saverageValuePointY() const { return m_saverageValuePointY; }

    // The value at the top of the plot; -1 until the lines are set.
    double maxYValue() const { return m_maxYValue; }
    void setMaxYValue(double value) { m_maxYValue = value; }

    // The view's size, set by the view before layout.
    double maxXWidth() const { return m_maxXWidth; }
    void setMaxXWidth(double width) { m_maxXWidth = width; }
    double maxYHeight() const { return m_maxYHeight; }
    void setMaxYHeight(double height) { m_maxYHeight = height; }

    // Computed by computePoints.
    double maxXuseWidth() const { return m_maxXuseWidth; }
    double topSpace() const { return m_topSpace; }
    double maxYuseHeight() const { return m_maxYuseHeight; }
    double bottomTitlesY() const { return m_bottomTitlesY; }
    double spaceWidth() const { return m_spaceWidth; }

    bool showCurveGradient() const { return m_showCurveGradient; }
    void setShowCurveGradient(bool show) { m_showCurveGradient = show; }

    // The x grid kind 0 to 7, chosen by setTimesArray; a page may force one afterwards.
    uint curveAttributeType() const { return m_curveAttributeType; }
    void setCurveAttributeType(uint type) { m_curveAttributeType = type; }
    // Pop-over layout: 0 values first and the time row last; 1 the time row first, values as money.
    uint curveAttributeTimeType() const { return m_curveAttributeTimeType; }
    void setCurveAttributeTimeType(uint type) { m_curveAttributeTimeType = type; }
    // 0 standard; 1 compact (plot down to the label row, guide lines, wide labels, haptic tick).
    uint curveAttributeContextType() const { return m_curveAttributeContextType; }
    void setCurveAttributeContextType(uint type) { m_curveAttributeContextType = type; }
    // 0 a single line; 1 lines with an average; 2 several lines.
    uint curveAttributeLineType() const { return m_curveAttributeLineType; }
    void setCurveAttributeLineType(uint type) { m_curveAttributeLineType = type; }

    // The x labels; setting them chooses curveAttributeType from their count.
    const QStringList &timesArray() const { return m_timesArray; }
    void setTimesArray(const QStringList &labels);

    // y-axis labels top to bottom, shown only with a y axis.
    const QStringList &yDataArray() const { return m_yDataArray; }
    void setYDataArray(const QStringList &labels) { m_yDataArray = labels; }

    // Width of the y-axis label column; -1: no y axis.
    double yAxialWidth() const { return m_yAxialWidth; }
    void setYAxialWidth(double width) { m_yAxialWidth = width; }
    bool shouYAxial() const { return m_shouYAxial; }
    void setShouYAxial(bool show) { m_shouYAxial = show; }

    // Kept for callers; curves are stroked 2 wide.
    double lineWidth() const { return m_lineWidth; }
    void setLineWidth(double width) { m_lineWidth = width; }

    // The gap count of the current grid kind (at least 1).
    int getSepCount() const;
    // maxYValue = the largest of 1, every line's maxLineValue and (line type 1) the average.
    void getMaxYValue();
    // Lays the chart out for maxXWidth x maxYHeight: plot band, spacing, average y, and every
    // line brought to exactly gaps + 1 points (short lines padded with "0" points at the end,
    // long ones keeping their latest points) with each point's position.
    void computePoints();
    // Appends `count` points of value "0" to `line`.
    void addZeroPointModel(const QNWaveLineModelPtr &line, int count);

private:
    double m_bottomSepHeight = 10;
    double m_bottomTitlesHeight = 20;
    QList<QColor> m_lineColors;
    QList<QNWaveLineModelPtr> m_linesArray;
    QString m_saverageValue;
    QString m_saverageTitle;
    double m_saverageValuePointY = 0;
    double m_maxYValue = -1;
    double m_maxXWidth = 0;
    double m_maxXuseWidth = 0;
    double m_topSpace = 0;
    double m_maxYuseHeight = 0;
    bool m_showCurveGradient = true;
    uint m_curveAttributeType = 0;
    uint m_curveAttributeTimeType = 0;
    uint m_curveAttributeContextType = 0;
    QStringList m_timesArray;
    QStringList m_yDataArray;
    uint m_curveAttributeLineType = 0;
    double m_maxYHeight = 0;
    double m_yAxialWidth = -1;
    bool m_shouYAxial = false;
    double m_bottomTitlesY = 0;
    double m_spaceWidth = 0;
    double m_lineWidth = 4;
};

using QNCurveAttributeModelPtr = std::shared_ptr<QNCurveAttributeModel>;
