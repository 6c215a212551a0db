#pragma once
// One point of a wave chart line: the value text that positions it, the texts the pop-over
// shows, and where the last layout put it. Plain value holder, held through QNWavePointModelPtr
// by its line (and by the line's selection); main thread.

#include <QPointF>
#include <QString>

#include <memory>

class QNWavePointModel
{
public:
    // Position in the chart view, set by QNCurveAttributeModel::computePoints.
    QPointF point() const { return m_point; }
    void setPoint(QPointF point) { m_point = point; }

    // The unscaled value for a caller that rescales a line; pointValue when empty.
    QString realValue() const { return m_realValue.isEmpty() ? m_pointValue : m_realValue; }
    void setRealValue(const QString &value) { m_realValue = value; }

    // The value that positions the point.
    QString pointValue() const { return m_pointValue; }
    void setPointValue(const QString &value) { m_pointValue = value; }

    // The pop-over's text for the point; pointValue when empty.
    QString disPlayStr() const { return m_disPlayStr.isEmpty() ? m_pointValue : m_disPlayStr; }
    void setDisPlayStr(const QString &text) { m_disPlayStr = text; }

    // pointValue as a number; a text that does not start with one counts as 0.
    double value() const;

private:
    QPointF m_point;
    QString m_realValue;
    QString m_pointValue;
    QString m_disPlayStr;
};

using QNWavePointModelPtr = std::shared_ptr<QNWavePointModel>;
