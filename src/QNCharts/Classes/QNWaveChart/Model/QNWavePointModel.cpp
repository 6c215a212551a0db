#include "QNWavePointModel.h"

#include "QNWaveNumber.h"

double QNWavePointModel::value() const { return QNWaveNumber::leadingValue(m_pointValue); }
