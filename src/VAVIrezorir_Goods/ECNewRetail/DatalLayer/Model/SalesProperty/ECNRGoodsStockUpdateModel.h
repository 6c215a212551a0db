#pragma once
// A stock and price update of several SKUs of one new-retail goods item, as the mapper fills it
// (skuList elements become ECNRGoodsSkuItemModel). Plain value; main thread.

#include "ECNRGoodsSkuItemModel.h"
#include "QNBaseModel.h"

#include <QList>

struct ECNRGoodsStockUpdateModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(qint64 goodsId MEMBER goodsId)
    Q_PROPERTY(qint64 isMultiSku MEMBER isMultiSku)
    Q_PROPERTY(QList<ECNRGoodsSkuItemModel> skuList MEMBER skuList)

public:
    qint64 goodsId = 0;
    qint64 isMultiSku = 0;
    QList<ECNRGoodsSkuItemModel> skuList;

    bool operator==(const ECNRGoodsStockUpdateModel &) const = default;
};

Q_DECLARE_METATYPE(ECNRGoodsStockUpdateModel)
