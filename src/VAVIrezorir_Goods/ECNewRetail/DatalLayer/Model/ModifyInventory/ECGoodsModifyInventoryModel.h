#pragma once
// One goods item's stock detail as the inventory query answers it ("detailVo"): title and image
// for the page header, whether it has several SKUs and the SKUs in the server's order. An empty
// detail (all zero, no SKUs) counts as single-SKU goods without warehouses. Mapped under the
// field names themselves. Plain value; main thread.

#include "ECGoodsSkuStockInfomModel.h"

#include <QJsonObject>

struct ECGoodsModifyInventoryModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(qint64 goodsId MEMBER goodsId)
    Q_PROPERTY(QString goodsTitle MEMBER goodsTitle)
    Q_PROPERTY(QString defaultImageUrl MEMBER defaultImageUrl)
    Q_PROPERTY(qint64 isMutiSku MEMBER isMutiSku)
    Q_PROPERTY(QList<ECGoodsSkuStockInfomModel> skuStockList MEMBER skuStockList)

public:
    qint64 goodsId = 0;
    QString goodsTitle;
    QString defaultImageUrl;
    qint64 isMutiSku = 0;
    QList<ECGoodsSkuStockInfomModel> skuStockList;

    // The detail of an answer's "detailVo"; anything that is not an object gives the empty one.
    static ECGoodsModifyInventoryModel fromJson(const QJsonValue &detailVo);

    bool operator==(const ECGoodsModifyInventoryModel &) const = default;
};

Q_DECLARE_METATYPE(ECGoodsModifyInventoryModel)
