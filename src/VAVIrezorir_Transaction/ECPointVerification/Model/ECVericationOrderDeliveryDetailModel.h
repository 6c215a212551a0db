#pragma once
// The delivery detail of a pickup customer's order: the delivery type's name and the pickup
// detail. Filled by the model mapper; a value; any thread.

#include "ECVericationOrderSelfPickupDetailModel.h"
#include "QNBaseModel.h"

#include <QMetaType>
#include <QString>

#include <memory>

struct ECVericationOrderDeliveryDetailModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QString deliveryTypeName MEMBER deliveryTypeName)
    Q_PROPERTY(ECVericationOrderSelfPickupDetailModel selfPickupDetail MEMBER selfPickupDetail)

public:
    QString deliveryTypeName;
    ECVericationOrderSelfPickupDetailModel selfPickupDetail;

    bool operator==(const ECVericationOrderDeliveryDetailModel &) const = default;
};

using ECVericationOrderDeliveryDetailModelPtr = std::shared_ptr<ECVericationOrderDeliveryDetailModel>;
Q_DECLARE_METATYPE(ECVericationOrderDeliveryDetailModel)
