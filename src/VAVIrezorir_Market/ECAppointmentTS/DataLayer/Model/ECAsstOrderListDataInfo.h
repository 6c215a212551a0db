#pragma once
// One order of the visiting customer at the appointment's store, as the associated-order page
// lists it; `isSelect` is the page's own mark. Shared between the list and the selection, so a
// mark set on one shows on the other. Main thread.

#include "ECAsstOrderGoodsInfo.h"
#include "QNBaseModel.h"

#include <QJsonValue>
#include <QList>
#include <QString>

#include <memory>

struct ECAsstOrderListDataInfo;
using ECAsstOrderListDataInfoPtr = std::shared_ptr<ECAsstOrderListDataInfo>;

struct ECAsstOrderListDataInfo : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(qint64 orderNo MEMBER orderNo)
    Q_PROPERTY(double orderAmount MEMBER orderAmount)
    Q_PROPERTY(qint64 orderStatus MEMBER orderStatus)
    Q_PROPERTY(QString createTime MEMBER createTime)

public:
    qint64 orderNo = 0;
    double orderAmount = 0; // received, summed into the visit's amount
    qint64 orderStatus = 0;
    QString createTime; // a time stamp
    QList<ECAsstOrderGoodsInfoPtr> goodsInfoVOList;
    bool isSelect = false;

    // createTime as "yyyy.MM.dd HH:mm:ss" (empty without a stamp).
    QString createTimeStr() const;
    // The order status in words; the empty text for a code it does not know.
    QString orderStatusName() const;

    static ECAsstOrderListDataInfoPtr modelWithJson(const QJsonValue &json);
};
