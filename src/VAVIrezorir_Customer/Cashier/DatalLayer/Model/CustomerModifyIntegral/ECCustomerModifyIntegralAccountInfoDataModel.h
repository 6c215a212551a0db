#pragma once
// The customer's account as "/ec/guideCustomer/queryCustomerAccountInfo" answers it for the
// points change. A value; main thread.

#include "QNBaseModel.h"

#include <QList>
#include <QString>

// The customer's account: name, membership level and points.
struct ECCustomerModifyIntegralAccountInfoDataModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(qint64 wid MEMBER wid)
    Q_PROPERTY(qint64 pid MEMBER pid)
    Q_PROPERTY(QString nickName MEMBER nickName)
    Q_PROPERTY(QString headUrl MEMBER headUrl)
    Q_PROPERTY(bool isMembership MEMBER isMembership)
    Q_PROPERTY(QString rankName MEMBER rankName)
    Q_PROPERTY(qint64 currentPoint MEMBER currentPoint)
    Q_PROPERTY(double currentAmount MEMBER currentAmount)

public:
    qint64 wid = 0;
    qint64 pid = 0;
    QString nickName;
    QString headUrl;
    bool isMembership = false;
    QString rankName;
    qint64 currentPoint = 0;
    double currentAmount = 0;

    bool operator==(const ECCustomerModifyIntegralAccountInfoDataModel &) const = default;
};
