#pragma once
// One amount the recharge confirm order offers. The amount is the server's exact decimal text
// ("100", "100.5"); empty for the own-amount entry before an own amount was accepted. Value
// type, any thread.

#include "QNBaseModel.h"

#include <QMetaType>
#include <QString>

struct ECRechargeFixAmountInfoModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(bool isSelected MEMBER isSelected)
    Q_PROPERTY(QString fixedAmount MEMBER fixedAmount)

public:
    // The server marks the amount of the request.
    bool isSelected = false;
    QString fixedAmount;

    bool operator==(const ECRechargeFixAmountInfoModel &) const = default;
};

Q_DECLARE_METATYPE(ECRechargeFixAmountInfoModel)
