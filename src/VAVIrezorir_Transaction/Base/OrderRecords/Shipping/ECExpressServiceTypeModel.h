#pragma once
// One service type of a company's electronic-waybill service: the name the form shows and the
// code the ship and retry requests send. A value filled by the model mapper; main thread.

#include "QNBaseModel.h"

#include <QString>

struct ECExpressServiceTypeModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QString expressServiceName MEMBER expressServiceName)
    Q_PROPERTY(QString expressServiceType MEMBER expressServiceType)

public:
    QString expressServiceName;
    QString expressServiceType;

    bool operator==(const ECExpressServiceTypeModel &) const = default;
};
