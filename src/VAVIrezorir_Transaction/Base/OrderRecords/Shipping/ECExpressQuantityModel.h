#pragma once
// The electronic waybill numbers a company's quota has left (the quota query's answer). A value
// filled by the model mapper; main thread.

#include "QNBaseModel.h"

struct ECExpressQuantityModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(qint64 quantity MEMBER quantity)

public:
    qint64 quantity = 0;

    bool operator==(const ECExpressQuantityModel &) const = default;
};
