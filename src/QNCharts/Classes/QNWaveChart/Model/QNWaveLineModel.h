#pragma once
// One line of a wave chart: its points left to right, its title and unit for the pop-over, its
// stroke colour (given by the chart model from its colours) and the point the user's touch has
// selected. Held through QNWaveLineModelPtr by the chart model; main thread.

#include "QNWavePointModel.h"

#include <QColor>
#include <QList>
#include <QString>

#include <memory>

class QNWaveLineModel
{
public:
    // The points, left to right; the layout pads and trims this list in place.
    QList<QNWavePointModelPtr> &pointArray() { return m_pointArray; }
    const QList<QNWavePointModelPtr> &pointArray() const { return m_pointArray; }
    void setPointArray(const QList<QNWavePointModelPtr> &points) { m_pointArray = points; }

    QString lineTitle() const { return m_lineTitle; }
    void setLineTitle(const QString &title) { m_lineTitle = title; }

    // Appended to the value in the pop-over.
    QString unitStr() const { return m_unitStr; }
    void setUnitStr(const QString &unit) { m_unitStr = unit; }

    // Invalid: the line has no colour (its stroke is not drawn).
    QColor pathColor() const { return m_pathColor; }
    void setPathColor(const QColor &colour) { m_pathColor = colour; }

    QNWavePointModelPtr selectPointModel() const { return m_selectPointModel; }
    void setSelectPointModel(const QNWavePointModelPtr &point) { m_selectPointModel = point; }

    // The line's largest value as the caller reports it; only this feeds the chart's maximum.
    double maxLineValue() const { return m_maxLineValue; }
    void setMaxLineValue(double value) { m_maxLineValue = value; }

    // Appends a point positioned by `value`.
    void addOnePoint(const QString &value);
    // Appends a point positioned by `value` that the pop-over shows as `disPlayStr`.
    void addOnePoint(const QString &value, const QString &disPlayStr, const QString &realValue);

private:
    QList<QNWavePointModelPtr> m_pointArray;
    QString m_lineTitle;
    QString m_unitStr;
    QColor m_pathColor;
    QNWavePointModelPtr m_selectPointModel;
    double m_maxLineValue = 0;
};

using QNWaveLineModelPtr = std::shared_ptr<QNWaveLineModel>;
