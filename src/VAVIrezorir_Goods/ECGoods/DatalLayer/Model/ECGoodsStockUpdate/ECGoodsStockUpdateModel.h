#pragma once
// An existing goods item as the stock-and-price query answers it: whether it has sale
// attributes, its business type and its SKUs in the answer's order. Mapped from the answer's
// data under the field names themselves. Plain value; main thread.

#include "ECGoodsSkuItemModel.h"

#include <QList>

struct ECGoodsStockUpdateModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(qint64 goodsId MEMBER goodsId)
    Q_PROPERTY(qint64 isMultiSku MEMBER isMultiSku)
    Q_PROPERTY(QList<ECGoodsSkuItemModel> skuList MEMBER skuList)
    Q_PROPERTY(qint64 goodsBizType MEMBER goodsBizType)
    Q_PROPERTY(qint64 subGoodsType MEMBER subGoodsType)

public:
    qint64 goodsId = 0;
    qint64 isMultiSku = 0;
    QList<ECGoodsSkuItemModel> skuList;
    qint64 goodsBizType = 0;
    qint64 subGoodsType = 0;

    bool isVirtualGoods() const
    {
        return goodsBizType == ECGoodsSkuItemModel::kCouponBizType
               && subGoodsType == ECGoodsSkuItemModel::kCouponSubType;
    }

    bool operator==(const ECGoodsStockUpdateModel &) const = default;
};

Q_DECLARE_METATYPE(ECGoodsStockUpdateModel)
