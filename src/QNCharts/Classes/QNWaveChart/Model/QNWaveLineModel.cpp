/*
 * Wraps the given texts in a new shared point and appends it, so the order of calls becomes the
 * left-to-right order.
 */
#include "QNWaveLineModel.h"

void QNWaveLineModel::addOnePoint(const QString &value)
{
    auto point = std::make_shared<QNWavePointModel>();
    point->setPointValue(value);
    m_pointArray.append(point);
}

void QNWaveLineModel::addOnePoint(const QString &value, const QString &disPlayStr, const QString &realValue)
{
    auto point = std::make_shared<QNWavePointModel>();
    point->setPointValue(value);
    point->setDisPlayStr(disPlayStr);
    point->setRealValue(realValue);
    m_pointArray.append(point);
}
