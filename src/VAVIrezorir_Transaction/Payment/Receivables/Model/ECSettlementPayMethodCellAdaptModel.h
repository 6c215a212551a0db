#pragma once
// One row of the payment-method sheet: the method's icon address, name and description.
// Value type, any thread.

#include "QNBaseModel.h"

#include <QString>

struct ECSettlementPayMethodCellAdaptModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QString icon MEMBER icon)
    Q_PROPERTY(QString mainTitle MEMBER mainTitle)
    Q_PROPERTY(QString subTitle MEMBER subTitle)

public:
    QString icon;
    QString mainTitle;
    QString subTitle;

    bool operator==(const ECSettlementPayMethodCellAdaptModel &) const = default;
};
