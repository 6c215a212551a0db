#pragma once
// One SKU of the sellable-stock page: its property text, its warehouses in the server's order
// and, on the client only, whether its section is folded (always taken from the page's fold set
// when the section is laid out). Mapped under the field names themselves. Plain value; main
// thread.

#include "ECGoodswarehouseInfoModel.h"

#include <QList>

struct ECGoodsSkuStockInfomModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(qint64 skuId MEMBER skuId)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(qint64 productType MEMBER productType)
    Q_PROPERTY(QString skuAttrValueName MEMBER skuAttrValueName)
    Q_PROPERTY(QList<ECGoodswarehouseInfoModel> warehouseInfoList MEMBER warehouseInfoList)

public:
    qint64 skuId = 0;
    QString title;
    qint64 productType = 0;
    QString skuAttrValueName;
    QList<ECGoodswarehouseInfoModel> warehouseInfoList;
    // Client side only; never read from the answer.
    bool isFold = false;

    bool operator==(const ECGoodsSkuStockInfomModel &) const = default;
};

Q_DECLARE_METATYPE(ECGoodsSkuStockInfomModel)
