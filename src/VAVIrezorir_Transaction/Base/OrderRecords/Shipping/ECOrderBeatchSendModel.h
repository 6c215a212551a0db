#pragma once
// The ship detail of one order (the "data" of the ship-detail answer): the lines that still have
// units to ship, the packages already formed, the rows the ship page lists and the receiver.
// The goods list works on copies of unDeliveryGoodsList's lines and hands the chosen copies to
// the ship request. Lists absent from the answer are empty. A value filled by the model mapper;
// main thread.

#include "ECOrderBeatchLogisticsOrderModel.h"
#include "ECOrderGoodsModel.h"
#include "QNBaseModel.h"
#include "QNCommonCellModel.h"

#include <QList>
#include <QString>
#include <QJsonArray>

struct ECOrderBeatchSendModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QString orderNo MEMBER orderNo)
    Q_PROPERTY(qint64 orderSource MEMBER orderSource)
    Q_PROPERTY(bool canSplitPackage MEMBER canSplitPackage)
    Q_PROPERTY(QList<ECOrderBeatchLogisticsOrderModel> logisticsOrderList MEMBER logisticsOrderList)
    Q_PROPERTY(QList<ECOrderGoodsModel> unDeliveryGoodsList MEMBER unDeliveryGoodsList)
    Q_PROPERTY(QJsonArray keyValues READ keyValuesJson WRITE setKeyValuesJson)
    Q_PROPERTY(QString expectDeliveryTime MEMBER expectDeliveryTime)
    Q_PROPERTY(QString receiverName MEMBER receiverName)
    Q_PROPERTY(QString receiverAddress MEMBER receiverAddress)
    Q_PROPERTY(QString receiverMobile MEMBER receiverMobile)

public:
    // orderSource of an order of the distribution channel: its logistics form offers no
    // "无需物流".
    static constexpr qint64 DistributionOrderSource = 201;

    QString orderNo;
    qint64 orderSource = 0;
    bool canSplitPackage = false; // lines and quantities may be chosen: a ship may be partial
    QList<ECOrderBeatchLogisticsOrderModel> logisticsOrderList; // server order
    QList<ECOrderGoodsModel> unDeliveryGoodsList; // each with its unDeliverySkuNum
    QList<QNCommonCellModelPtr> keyValues;        // listed below the goods and the form
    QString expectDeliveryTime;
    QString receiverName;
    QString receiverAddress;
    QString receiverMobile;

    bool isDistributionOrder() const { return orderSource == DistributionOrderSource; }

    QJsonArray keyValuesJson() const;
    void setKeyValuesJson(const QJsonArray &rows);

    bool operator==(const ECOrderBeatchSendModel &) const = default;
};
