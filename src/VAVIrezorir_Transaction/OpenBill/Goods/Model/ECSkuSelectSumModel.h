#pragma once
// The SKU detail of one goods as the SKU query answers it ("goodsInfo"): the goods' overselling,
// purchase-limit and virtual-goods settings, its SKUs with their stock and prices, and the SKUs
// a sent bar code matched. Filled by the model mapper; the cart service reads it to decide
// whether a goods can be added at once. Values; main thread.

#include "QNBaseModel.h"

#include <QJsonValue>
#include <QList>
#include <QString>
#include <QVariantMap>

#include <optional>

struct ECSkuSelectSkuValueVosModel : QNBaseModel
{
    Q_GADGET
    Q_CLASSINFO("qn.key.hostId", "skuId")
    Q_CLASSINFO("qn.key.maxCanBuyNum", "availableStockNum")
    Q_PROPERTY(qint64 hostId MEMBER hostId)
    Q_PROPERTY(QString imageUrl MEMBER imageUrl)
    Q_PROPERTY(QVariantMap skuInfoMap MEMBER skuInfoMap)
    Q_PROPERTY(double salePrice MEMBER salePrice)
    Q_PROPERTY(double activityPrice MEMBER activityPrice)
    Q_PROPERTY(double frontPrice MEMBER frontPrice)
    Q_PROPERTY(qint64 maxCanBuyNum MEMBER maxCanBuyNum)
    Q_PROPERTY(bool activitySku MEMBER activitySku)
    Q_PROPERTY(bool inStock MEMBER inStock)
    Q_PROPERTY(QVariantMap bizSkuVo MEMBER bizSkuVo)

public:
    qint64 hostId = -1;
    QString imageUrl;
    QVariantMap skuInfoMap;
    double salePrice = 0;
    double activityPrice = 0;
    double frontPrice = 0;
    qint64 maxCanBuyNum = 0;
    bool activitySku = false;
    bool inStock = false;
    QVariantMap bizSkuVo;

    bool operator==(const ECSkuSelectSkuValueVosModel &) const = default;
};

struct ECSkuSelectSumModel : QNBaseModel
{
    Q_GADGET
    Q_CLASSINFO("qn.key.skuValueVos", "skuList")
    Q_CLASSINFO("qn.key.maxShowPrice", "maxSalePrice")
    Q_CLASSINFO("qn.key.minShowPrice", "minSalePrice")
    Q_PROPERTY(QString goodsId MEMBER goodsId)
    Q_PROPERTY(bool isMultiSku MEMBER isMultiSku)
    Q_PROPERTY(qint64 isAllowOversold MEMBER isAllowOversold)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(double maxShowPrice MEMBER maxShowPrice)
    Q_PROPERTY(double minShowPrice MEMBER minShowPrice)
    Q_PROPERTY(QList<ECSkuSelectSkuValueVosModel> skuValueVos MEMBER skuValueVos)
    Q_PROPERTY(bool barCodeSingleMatched MEMBER barCodeSingleMatched)
    Q_PROPERTY(QList<ECSkuSelectSkuValueVosModel> barCodeMatchedList MEMBER barCodeMatchedList)
    Q_PROPERTY(QString defaultImageUrl MEMBER defaultImageUrl)
    Q_PROPERTY(QJsonValue goodsLimitSwitch MEMBER goodsLimitSwitch)
    Q_PROPERTY(qint64 goodsBizType MEMBER goodsBizType)
    Q_PROPERTY(qint64 activityId MEMBER activityId)
    Q_PROPERTY(qint64 activityType MEMBER activityType)
    Q_PROPERTY(qint64 goodsMaxCanBuyNum MEMBER goodsMaxCanBuyNum)

public:
    QString goodsId;
    bool isMultiSku = false;
    // 2: overselling not allowed; any other value (absent included) allows it.
    qint64 isAllowOversold = 0;
    QString title;
    double maxShowPrice = 0;
    double minShowPrice = 0;
    QList<ECSkuSelectSkuValueVosModel> skuValueVos;
    bool barCodeSingleMatched = false;
    QList<ECSkuSelectSkuValueVosModel> barCodeMatchedList;
    QString defaultImageUrl;
    QJsonValue goodsLimitSwitch;
    qint64 goodsBizType = 0;
    qint64 activityId = 0;
    qint64 activityType = 0;
    qint64 goodsMaxCanBuyNum = 0;

    // Limited goods may only be billed to a chosen customer.
    bool isLimited() const { return goodsLimitSwitch.toVariant().toLongLong() == 1; }

    bool operator==(const ECSkuSelectSumModel &) const = default;

    // The currency sign of the store and the amount with two decimals, trailing zeros and a
    // trailing point removed: 12.50 gives "￥12.5", 12.00 "￥12", 0.05 "￥0.05".
    static QString priceText(double amount);
};
