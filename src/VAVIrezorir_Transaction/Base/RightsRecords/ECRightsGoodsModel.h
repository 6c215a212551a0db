#pragma once
// The goods line of an after-sale case: the one line of the after-sale detail and each line of
// an exchange's goods lists. A value filled by the model mapper; main thread.

#include "QNBaseModel.h"

#include <QString>

struct ECRightsGoodsModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QString goodsTitle MEMBER goodsTitle)
    Q_PROPERTY(QString imageUrl MEMBER imageUrl)
    Q_PROPERTY(QString skuName MEMBER skuName)
    Q_PROPERTY(qint64 skuNum MEMBER skuNum)
    Q_PROPERTY(QString orderItemId MEMBER orderItemId)
    Q_PROPERTY(QString warehouseName MEMBER warehouseName)

public:
    QString goodsTitle;
    QString imageUrl;
    QString skuName;
    qint64 skuNum = 0;
    QString orderItemId;
    QString warehouseName;

    bool operator==(const ECRightsGoodsModel &) const = default;
};
