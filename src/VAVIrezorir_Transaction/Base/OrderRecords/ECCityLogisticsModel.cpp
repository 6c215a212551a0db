#include "ECCityLogisticsModel.h"

#include <cmath>

std::optional<qint64> ECCityLogisticsModel::feeCents(const std::optional<double> &fee)
{
    // Beyond any fee, and past what whole cents in 64 bits hold: treated as not sent.
    constexpr double kLargestFee = 1e15;
    if (!fee || !std::isfinite(*fee) || std::fabs(*fee) > kLargestFee)
        return std::nullopt;
    return qint64(std::llround(*fee * 100.0));
}
