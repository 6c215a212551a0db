#pragma once
// One warehouse of one SKU on the sellable-stock page: its kind, the single product (the stock
// item of this SKU there), the sellable stock the server last reported and whether it may be
// changed here. Mapped from the inventory detail under the field names themselves; the page sets
// skuId to its section's SKU whenever it builds the row. Plain value; main thread.

#include "QNBaseModel.h"

#include <QMetaType>
#include <QString>

struct ECGoodswarehouseInfoModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(qint64 warehouseId MEMBER warehouseId)
    Q_PROPERTY(qint64 singleProductId MEMBER singleProductId)
    Q_PROPERTY(qint64 stockNum MEMBER stockNum)
    Q_PROPERTY(qint32 warehouseRelationType MEMBER warehouseRelationType)
    Q_PROPERTY(bool isModifyStock MEMBER isModifyStock)
    Q_PROPERTY(qint64 skuId MEMBER skuId)

public:
    qint64 warehouseId = 0;
    qint64 singleProductId = 0;
    qint64 stockNum = 0;
    qint32 warehouseRelationType = 0;
    bool isModifyStock = false;
    qint64 skuId = 0;

    // "商家仓", "独立仓", "外部仓" for the kinds 1–3; no text for any other kind.
    static QString relationTypeText(qint32 type)
    {
        switch (type) {
        case 1:
            return QStringLiteral("商家仓");
        case 2:
            return QStringLiteral("独立仓");
        case 3:
            return QStringLiteral("外部仓");
        default:
            return QString();
        }
    }

    bool operator==(const ECGoodswarehouseInfoModel &) const = default;
};

Q_DECLARE_METATYPE(ECGoodswarehouseInfoModel)
