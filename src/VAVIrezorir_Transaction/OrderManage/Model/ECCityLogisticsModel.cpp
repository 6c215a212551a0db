/*
 * Converts an optional fee in main units to whole cents.
 */
#include "ECCityLogisticsModel.h"

#include <cmath>

std::optional<qint64> ECCityLogisticsModel::feeCents(const std::optional<double> &fee)
{
    if (!fee || !std::isfinite(*fee))
        return std::nullopt;
    // Rounded, not cut off: 19.99 * 100 can fall just below 1999 in floating point.
    return qint64(std::llround(*fee * 100.0));
}
