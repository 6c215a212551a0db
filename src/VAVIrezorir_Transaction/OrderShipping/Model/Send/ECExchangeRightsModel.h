#pragma once
// One exchange after-sale as the shipping page gets it from the after-sale pages: which order,
// which exchange and after-sale, and the order's delivery type. The list answer names the
// exchange's id "id"; a record handed on by an in-app page may name it "exchangeRightsId".
// A value filled by the model mapper; main thread.

#include "QNBaseModel.h"

struct ECExchangeRightsModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(qint64 exchangeRightsId MEMBER exchangeRightsId)
    Q_PROPERTY(qint64 rightsNo MEMBER rightsNo)
    Q_PROPERTY(qint64 orderNo MEMBER orderNo)
    Q_PROPERTY(qint64 deliveryType MEMBER deliveryType)
    Q_CLASSINFO("qn.key.exchangeRightsId", "id|exchangeRightsId")

public:
    qint64 exchangeRightsId = 0;
    qint64 rightsNo = 0;
    qint64 orderNo = 0;
    qint64 deliveryType = 0;

    bool operator==(const ECExchangeRightsModel &) const = default;
};
