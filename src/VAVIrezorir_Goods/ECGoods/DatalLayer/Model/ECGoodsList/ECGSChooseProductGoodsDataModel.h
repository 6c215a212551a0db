#pragma once
// The distribution market's address, as "ec/fxMarket/getFxMarketUrl" answers it. A value.

#include "QNBaseModel.h"

#include <QString>

struct ECGSChooseProductGoodsDataModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QString url MEMBER url)
public:
    QString url;

    bool operator==(const ECGSChooseProductGoodsDataModel &) const = default;
};
