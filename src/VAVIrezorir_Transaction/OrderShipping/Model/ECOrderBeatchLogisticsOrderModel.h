#pragma once
// One package of an order's delivery: the delivery records hold lists of them (the city record
// one). The order pages read its waybill number as the order's delivery number, and a logistics
// cancellation sends its id, reference id and waybill number. Shipping pages add their own
// fields as they need them. A value filled by the model mapper.

#include "QNBaseModel.h"

#include <QString>

struct ECOrderBeatchLogisticsOrderModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QString ID MEMBER ID)
    Q_PROPERTY(QString referId MEMBER referId)
    Q_PROPERTY(QString deliveryNo MEMBER deliveryNo)
    Q_CLASSINFO("qn.key.ID", "id")

public:
    QString ID;
    QString referId;
    QString deliveryNo;

    bool operator==(const ECOrderBeatchLogisticsOrderModel &) const = default;
};
