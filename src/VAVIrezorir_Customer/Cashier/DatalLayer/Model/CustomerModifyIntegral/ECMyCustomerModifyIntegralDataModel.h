#pragma once
// The answer of a points change ("ec/guideCustomer/modifyPoint"): whether every customer's change
// went through, with one entry per customer of the request. Values; main thread.

#include "QNBaseModel.h"

#include <QList>
#include <QString>

// What the change did to one customer of the request.
struct ECMyCustomerModifyIntegralChangePointModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(qint64 wid MEMBER wid)
    Q_PROPERTY(qint64 pid MEMBER pid)
    Q_PROPERTY(qint64 mid MEMBER mid)
    Q_PROPERTY(qint64 source MEMBER source)
    Q_PROPERTY(qint64 type MEMBER type)
    Q_PROPERTY(qint64 pointLogId MEMBER pointLogId)
    Q_PROPERTY(qint64 changePoint MEMBER changePoint)
    Q_PROPERTY(qint64 currentPoint MEMBER currentPoint)
    Q_PROPERTY(QString code MEMBER code)
    Q_PROPERTY(QString messege MEMBER messege)

public:
    qint64 wid = 0;
    qint64 pid = 0;
    qint64 mid = 0;
    qint64 source = 0;
    qint64 type = 0;
    qint64 pointLogId = 0;
    qint64 changePoint = 0;
    qint64 currentPoint = 0;
    QString code;
    QString messege;

    bool operator==(const ECMyCustomerModifyIntegralChangePointModel &) const = default;
};

// The change's answer: whether every customer's change went through.
struct ECMyCustomerModifyIntegralDataModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(bool allSuccess MEMBER allSuccess)
    Q_PROPERTY(QList<ECMyCustomerModifyIntegralChangePointModel> changePointList MEMBER changePointList)

public:
    bool allSuccess = false;
    QList<ECMyCustomerModifyIntegralChangePointModel> changePointList;

    bool operator==(const ECMyCustomerModifyIntegralDataModel &) const = default;
};
