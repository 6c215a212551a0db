#pragma once
// The electronic-waybill service of an express company (the service query's answer): its
// business id, which the ship and retry requests send, and the service types offered, in the
// server's order. selServiceType is the type chosen in the logistics form; it never comes from
// the server. A value filled by the model mapper; main thread.

#include "ECExpressServiceTypeModel.h"
#include "QNBaseModel.h"

#include <QList>
#include <QString>

struct ECExpressServiceModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QString expressCode MEMBER expressCode)
    Q_PROPERTY(QString expressName MEMBER expressName)
    Q_PROPERTY(QString expressCashBizId MEMBER expressCashBizId)
    Q_PROPERTY(QList<ECExpressServiceTypeModel> expressServiceTypeList MEMBER expressServiceTypeList)

public:
    QString expressCode;
    QString expressName;
    QString expressCashBizId;
    QList<ECExpressServiceTypeModel> expressServiceTypeList;
    ECExpressServiceTypeModel selServiceType; // page-only: the form's choice

    bool operator==(const ECExpressServiceModel &) const = default;
};
