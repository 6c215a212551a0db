#pragma once
// One city-delivery company the store has set up, as the delivery-company lookup lists it: its
// name and code, whether it is the store's default, and its delivery fee. The fee is an amount
// in the store's currency, held as a double (never a 32-bit float) so cents survive. A value
// filled by the model mapper; main thread.

#include "QNBaseModel.h"

#include <QString>

struct ECCityThirdLogisticsItemModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QString deliveryCompanyName MEMBER deliveryCompanyName)
    Q_PROPERTY(QString deliveryCompanyCode MEMBER deliveryCompanyCode)
    Q_PROPERTY(bool isDefault MEMBER isDefault)
    Q_PROPERTY(double deliveryAmount MEMBER deliveryAmount)

public:
    QString deliveryCompanyName;
    QString deliveryCompanyCode;
    bool isDefault = false;
    double deliveryAmount = 0;

    bool operator==(const ECCityThirdLogisticsItemModel &) const = default;
};
