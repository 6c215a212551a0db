#pragma once
// The discount record of a line of a merchant-started refund. The server sends it; nothing on
// the client reads its fields, so it keeps none. A value; any thread.

#include "QNBaseModel.h"

struct ECRightsMLRightsItemGoodsDiscountInfoModel : QNBaseModel
{
    Q_GADGET

public:
    bool operator==(const ECRightsMLRightsItemGoodsDiscountInfoModel &) const = default;
};
