#pragma once
// One SKU of a stock and price update of several SKUs of a new-retail goods item: its values,
// sale price (always kept with two decimals), available stock and the pending edits. No page
// sends it yet; the single-SKU price change goes without it. Plain value; main thread.

#include "QNBaseModel.h"

#include <QString>
#include <QStringList>

struct ECNRGoodsSkuItemModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(qint64 skuId MEMBER skuId)
    Q_PROPERTY(QStringList skuAttrValueNameList MEMBER skuAttrValueNameList)
    Q_PROPERTY(QString salePrice READ salePrice WRITE setSalePrice)
    Q_PROPERTY(qint64 availableStockNum MEMBER availableStockNum)
    Q_PROPERTY(QString editPrice MEMBER editPrice)
    Q_PROPERTY(QString editStock MEMBER editStock)
    Q_PROPERTY(qint64 moreLessIndex MEMBER moreLessIndex)
    Q_PROPERTY(bool isEdited MEMBER isEdited)
    Q_PROPERTY(bool isUnfold MEMBER isUnfold)

public:
    qint64 skuId = 0;
    QStringList skuAttrValueNameList;
    qint64 availableStockNum = 0;
    QString editPrice;
    QString editStock;
    qint64 moreLessIndex = 0;
    bool isEdited = false;
    bool isUnfold = false;

    QString salePrice() const { return m_salePrice; }
    // Stores the value re-written with two decimals (exact: "12.345" gives "12.35", text that is
    // no amount gives "0.00").
    void setSalePrice(const QString &price);

    bool operator==(const ECNRGoodsSkuItemModel &) const = default;

private:
    QString m_salePrice;
};

Q_DECLARE_METATYPE(ECNRGoodsSkuItemModel)
