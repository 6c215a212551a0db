#include "ECCityLogisticsModel.h"

#include <cmath>

std::optional<QNMoney> ECCityLogisticsModel::feeOf(const std::optional<double> &fee)
{
    // Beyond any fee (16 digits and more before the point): treated as not sent.
    if (!fee)
        return std::nullopt;
    return QNMoney::fromAmount(*fee);
}

#include "moc_ECCityLogisticsModel.cpp"
