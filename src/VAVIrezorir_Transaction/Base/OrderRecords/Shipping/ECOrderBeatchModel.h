#pragma once
// An order's packages as the package-info answer sends them ("data" of that answer), with the
// lines not yet shipped and the receiver. canSplitPackage is a number here (not 0: the order may
// be delivered or stocked up in part). A value filled by the model mapper; main thread.

#include "ECOrderBeatchLogisticsOrderModel.h"
#include "ECOrderGoodsModel.h"
#include "QNBaseModel.h"

#include <QList>
#include <QString>

struct ECOrderBeatchModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QString orderNo MEMBER orderNo)
    Q_PROPERTY(qint64 orderSource MEMBER orderSource)
    Q_PROPERTY(qint64 canSplitPackage MEMBER canSplitPackage)
    Q_PROPERTY(QList<ECOrderBeatchLogisticsOrderModel> logisticsOrderList MEMBER logisticsOrderList)
    Q_PROPERTY(QList<ECOrderGoodsModel> unDeliveryGoodsList MEMBER unDeliveryGoodsList)
    Q_PROPERTY(QString expectDeliveryTime MEMBER expectDeliveryTime)
    Q_PROPERTY(QString receiverName MEMBER receiverName)
    Q_PROPERTY(QString receiverAddress MEMBER receiverAddress)
    Q_PROPERTY(QString receiverMobile MEMBER receiverMobile)

public:
    QString orderNo;
    qint64 orderSource = 0;
    qint64 canSplitPackage = 0;
    QList<ECOrderBeatchLogisticsOrderModel> logisticsOrderList;
    QList<ECOrderGoodsModel> unDeliveryGoodsList;
    QString expectDeliveryTime;
    QString receiverName;
    QString receiverAddress;
    QString receiverMobile;

    bool operator==(const ECOrderBeatchModel &) const = default;
};
