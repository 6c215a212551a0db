#pragma once
// One goods item of the overview's goods ranking (an element of "goodsRealTimeDataVos"). Every
// figure is the server's display text. Main thread.

#include "QNBaseModel.h"

#include <QString>

#include <memory>

struct ECStatisticsDataOverGoodsModel;
using ECStatisticsDataOverGoodsModelPtr = std::shared_ptr<ECStatisticsDataOverGoodsModel>;

struct ECStatisticsDataOverGoodsModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QString pid MEMBER pid)
    Q_PROPERTY(QString goodsUrl MEMBER goodsUrl)
    Q_PROPERTY(QString goodsName MEMBER goodsName)
    Q_PROPERTY(QString goodsId MEMBER goodsId)
    Q_PROPERTY(QString saleNum MEMBER saleNum)
    Q_PROPERTY(QString paymentOrderAmount MEMBER paymentOrderAmount)
    Q_PROPERTY(QString pageViewNum MEMBER pageViewNum)
    Q_PROPERTY(QString rankDes MEMBER rankDes)

public:
    QString pid;
    QString goodsUrl; // picture address
    QString goodsName;
    QString goodsId;
    QString saleNum;            // sales count
    QString paymentOrderAmount; // receivable amount
    QString pageViewNum;        // visitors
    QString rankDes;

    bool operator==(const ECStatisticsDataOverGoodsModel &) const = default;
};
