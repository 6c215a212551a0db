/*
 * Converts the stored value text afresh on each call.
 */
#include "QNWavePointModel.h"

#include "QNString.h"

double QNWavePointModel::value() const { return QNString::leadingDoubleValue(m_pointValue); }
