#pragma once
// The store's city-delivery settings, the data of "ec/basicMsg/deliveryCompany": whether city
// delivery by delivery companies is switched on (the city send pages then offer the store's
// delivery service, else only the merchant's own rider) and the companies set up. A value filled
// by the model mapper; main thread.

#include "ECCityThirdLogisticsItemModel.h"
#include "QNBaseModel.h"

#include <QList>

struct ECCityThirdLogisticsModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(bool openThirdLogistics MEMBER openThirdLogistics)
    Q_PROPERTY(QList<ECCityThirdLogisticsItemModel> companyList MEMBER companyList)

public:
    bool openThirdLogistics = false;
    QList<ECCityThirdLogisticsItemModel> companyList;

    bool operator==(const ECCityThirdLogisticsModel &) const = default;
};
