#pragma once
// The answer of an address save: the saved address's id and whether the save went through.
// Value; any thread.

#include "QNBaseModel.h"

#include <QString>

struct ECExpressInfoModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QString addressId MEMBER addressId)
    Q_PROPERTY(bool status MEMBER status)

public:
    QString addressId;
    bool status = false;

    bool operator==(const ECExpressInfoModel &) const = default;
};

Q_DECLARE_METATYPE(ECExpressInfoModel)
