#pragma once
// The merchant's return address of an after-sale case; its phone goes to the trace page. A
// value filled by the model mapper; main thread.

#include "QNBaseModel.h"

#include <QString>

struct ECRightsRightsAddressInfoModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QString address MEMBER address)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString phone MEMBER phone)

public:
    QString address;
    QString name;
    QString phone;

    bool operator==(const ECRightsRightsAddressInfoModel &) const = default;
};
