#pragma once
// One order linked to a store visit, as the appointment detail lists it. Main thread.

#include "QNBaseModel.h"

#include <QString>

#include <memory>

struct ECApptRelatedOrderInfo;
using ECApptRelatedOrderInfoPtr = std::shared_ptr<ECApptRelatedOrderInfo>;

struct ECApptRelatedOrderInfo : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(qint64 orderNo MEMBER orderNo)
    Q_PROPERTY(double orderAmount MEMBER orderAmount)
    Q_PROPERTY(QString createTime MEMBER createTime)

public:
    qint64 orderNo = 0;
    double orderAmount = 0;
    QString createTime; // carried, not shown

    bool operator==(const ECApptRelatedOrderInfo &) const = default;
};
