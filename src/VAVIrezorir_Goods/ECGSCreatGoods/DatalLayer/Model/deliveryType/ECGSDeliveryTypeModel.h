#pragma once
// One delivery type a goods item can offer, as the server sends it. Value record; main thread.

#include "QNBaseModel.h"

#include <QString>

struct ECGSDeliveryTypeModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QString pid MEMBER pid)
    Q_PROPERTY(qint64 deliveryType MEMBER deliveryType)
    Q_PROPERTY(QString goodsId MEMBER goodsId)
    Q_PROPERTY(bool selected MEMBER selected)
    Q_PROPERTY(QString storeId MEMBER storeId)
    Q_PROPERTY(QString deliveryId MEMBER deliveryId)
    Q_PROPERTY(QString deliveryTypeName MEMBER deliveryTypeName)

public:
    QString pid;
    qint64 deliveryType = 0; // a new goods item offers code 1
    QString goodsId;
    bool selected = false;   // the edited goods item offers this type
    QString storeId;
    QString deliveryId;      // sent in "deliveryTypeIdList"
    QString deliveryTypeName;

    bool operator==(const ECGSDeliveryTypeModel &) const = default;
};
