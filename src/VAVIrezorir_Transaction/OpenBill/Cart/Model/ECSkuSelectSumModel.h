#pragma once
// The SKU detail of one goods as the SKU query answers it ("goodsInfo"): the goods' overselling,
// purchase-limit and virtual-goods settings, its SKUs with their stock and prices, the attribute
// rows the SKU choice draws, the SKUs a sent bar code matched, and the remaining counts of a
// combination-buy limit. Filled by the model mapper; the cart service reads it to decide whether
// a goods can be added at once, the SKU and virtual-goods pop-ups draw from it. A new query
// builds a new model; the derived texts are computed on first read and then kept. Values held
// through a shared pointer while a page uses them; main thread.

#include "QNBaseModel.h"

#include <QJsonValue>
#include <QList>
#include <QString>
#include <QVariantMap>

#include <optional>

// One value of an attribute row (a colour, a size).
struct ECSkuSelectAttrValueListModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(qint64 key MEMBER key)
    Q_PROPERTY(QString value MEMBER value)
    Q_PROPERTY(bool disable MEMBER disable)

public:
    qint64 key = -1;
    QString value;
    // Set by the SKU choice: no choosable SKU carries this value with the other rows' choice.
    bool disable = false;

    bool operator==(const ECSkuSelectAttrValueListModel &) const = default;
};

// One sales attribute of the goods; `attributeId` keys the SKUs' skuInfoMap.
struct ECSkuSelectSkuInfosModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(qint64 attributeId MEMBER attributeId)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QList<ECSkuSelectAttrValueListModel> attrValueList MEMBER attrValueList)

public:
    qint64 attributeId = -1;
    QString name;
    QList<ECSkuSelectAttrValueListModel> attrValueList;

    bool operator==(const ECSkuSelectSkuInfosModel &) const = default;
};

// One entry of a combination-buy limit: pieces of a SKU that may still be bought.
struct ECSkuLimitInfoModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(qint64 skuId MEMBER skuId)
    Q_PROPERTY(QJsonValue remainingCount MEMBER remainingCount)

public:
    qint64 skuId = 0;
    QJsonValue remainingCount; // none: no further limit
    std::optional<qint64> remaining() const;

    bool operator==(const ECSkuLimitInfoModel &) const = default;
};

struct ECSkuSelectSkuValueVosModel : QNBaseModel
{
    Q_GADGET
    Q_CLASSINFO("qn.key.hostId", "skuId")
    Q_CLASSINFO("qn.key.maxCanBuyNum", "availableStockNum")
    Q_CLASSINFO("qn.key.activityPriceValue", "activityPrice")
    Q_CLASSINFO("qn.key.frontPriceValue", "frontPrice")
    Q_CLASSINFO("qn.key.showPriceValue", "showPrice")
    Q_PROPERTY(qint64 hostId MEMBER hostId)
    Q_PROPERTY(QString imageUrl MEMBER imageUrl)
    Q_PROPERTY(QVariantMap skuInfoMap MEMBER skuInfoMap)
    Q_PROPERTY(double originalPrice MEMBER originalPrice)
    Q_PROPERTY(double salePrice MEMBER salePrice)
    Q_PROPERTY(double activityPrice MEMBER activityPrice)
    Q_PROPERTY(double frontPrice MEMBER frontPrice)
    Q_PROPERTY(qint64 maxCanBuyNum MEMBER maxCanBuyNum)
    Q_PROPERTY(bool activitySku MEMBER activitySku)
    Q_PROPERTY(bool inStock MEMBER inStock)
    Q_PROPERTY(QVariantMap bizSkuVo MEMBER bizSkuVo)
    Q_PROPERTY(QJsonValue activityPriceValue MEMBER activityPriceValue)
    Q_PROPERTY(QJsonValue frontPriceValue MEMBER frontPriceValue)
    Q_PROPERTY(QJsonValue showPriceValue MEMBER showPriceValue)

public:
    qint64 hostId = -1;
    QString imageUrl;
    QVariantMap skuInfoMap;
    double originalPrice = 0;
    double salePrice = 0;
    double activityPrice = 0;
    double frontPrice = 0;
    qint64 maxCanBuyNum = 0;
    bool activitySku = false;
    bool inStock = false;
    QVariantMap bizSkuVo;
    // The same keys as given: an activity or front price counts only when the answer holds it.
    QJsonValue activityPriceValue;
    QJsonValue frontPriceValue;
    QJsonValue showPriceValue;

    // " | 库存N", "999+" from 1000 pieces on.
    QString stockDesc() const;
    // `currencySign` (the billing's) and the activity price, else the front price, else the sale price.
    QString adaptSalePrice(const QString &currencySign) const;
    // The sale price while no show price was given.
    double showPrice() const;

    bool operator==(const ECSkuSelectSkuValueVosModel &) const = default;
};

struct ECSkuSelectSumModel : QNBaseModel
{
    Q_GADGET
    Q_CLASSINFO("qn.key.skuValueVos", "skuList")
    Q_CLASSINFO("qn.key.skuInfos", "selectedGoodsAttrInfoList")
    Q_CLASSINFO("qn.key.maxShowPrice", "maxSalePrice")
    Q_CLASSINFO("qn.key.minShowPrice", "minSalePrice")
    Q_CLASSINFO("qn.key.skuLimitInfoJson", "goodsCombinationBuyInfo.skuLimitInfoList")
    Q_PROPERTY(QString goodsId MEMBER goodsId)
    Q_PROPERTY(bool isMultiSku MEMBER isMultiSku)
    Q_PROPERTY(qint64 isAllowOversold MEMBER isAllowOversold)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(double maxShowPrice MEMBER maxShowPrice)
    Q_PROPERTY(double minShowPrice MEMBER minShowPrice)
    Q_PROPERTY(QList<ECSkuSelectSkuValueVosModel> skuValueVos MEMBER skuValueVos)
    Q_PROPERTY(QList<ECSkuSelectSkuInfosModel> skuInfos MEMBER skuInfos)
    Q_PROPERTY(bool barCodeSingleMatched MEMBER barCodeSingleMatched)
    Q_PROPERTY(QList<ECSkuSelectSkuValueVosModel> barCodeMatchedList MEMBER barCodeMatchedList)
    Q_PROPERTY(QString defaultImageUrl MEMBER defaultImageUrl)
    Q_PROPERTY(QJsonValue goodsLimitSwitch MEMBER goodsLimitSwitch)
    Q_PROPERTY(QString selectStoreTypeName MEMBER selectStoreTypeName)
    Q_PROPERTY(QString selectGoodsTypeName MEMBER selectGoodsTypeName)
    Q_PROPERTY(QString goodsRightConfigName MEMBER goodsRightConfigName)
    Q_PROPERTY(QString singleCouponNumber MEMBER singleCouponNumber)
    Q_PROPERTY(QString validTime MEMBER validTime)
    Q_PROPERTY(QJsonValue minActivityPrice MEMBER minActivityPrice)
    Q_PROPERTY(QJsonValue maxActivityPrice MEMBER maxActivityPrice)
    Q_PROPERTY(QJsonValue minFrontPrice MEMBER minFrontPrice)
    Q_PROPERTY(QJsonValue maxFrontPrice MEMBER maxFrontPrice)
    Q_PROPERTY(qint64 goodsBizType MEMBER goodsBizType)
    Q_PROPERTY(QJsonValue skuLimitInfoJson MEMBER skuLimitInfoJson)
    Q_PROPERTY(qint64 activityId MEMBER activityId)
    Q_PROPERTY(qint64 activityType MEMBER activityType)
    Q_PROPERTY(qint64 goodsMaxCanBuyNum MEMBER goodsMaxCanBuyNum)
    Q_PROPERTY(qint64 bizId MEMBER bizId)
    Q_PROPERTY(qint64 bizType MEMBER bizType)

public:
    QString goodsId;
    bool isMultiSku = false;
    // 2: overselling not allowed; any other value (absent included) allows it.
    qint64 isAllowOversold = 0;
    QString title;
    double maxShowPrice = 0;
    double minShowPrice = 0;
    QList<ECSkuSelectSkuValueVosModel> skuValueVos;
    QList<ECSkuSelectSkuInfosModel> skuInfos;
    bool barCodeSingleMatched = false;
    QList<ECSkuSelectSkuValueVosModel> barCodeMatchedList;
    QString defaultImageUrl;
    QJsonValue goodsLimitSwitch;
    QString selectStoreTypeName;
    QString selectGoodsTypeName;
    QString goodsRightConfigName;
    QString singleCouponNumber;
    QString validTime;
    QJsonValue minActivityPrice;
    QJsonValue maxActivityPrice;
    QJsonValue minFrontPrice;
    QJsonValue maxFrontPrice;
    qint64 goodsBizType = 0;
    // The combination-buy limit list as given; skuLimitInfoList() reads it.
    QJsonValue skuLimitInfoJson;
    qint64 activityId = 0;
    qint64 activityType = 0;
    qint64 goodsMaxCanBuyNum = 0;
    qint64 bizId = -1;
    qint64 bizType = -1;

    // Limited goods may only be billed to a chosen customer.
    bool isLimited() const { return goodsLimitSwitch.toVariant().toLongLong() == 1; }
    bool allowsOversold() const { return isAllowOversold != 2; }

    // None when the answer carries no combination-buy limit.
    std::optional<QList<ECSkuLimitInfoModel>> skuLimitInfoList() const;
    // The SKUs that may be chosen: all of them without a limit, else those the limit names, in
    // its order, their stock lowered to the remaining count. The lowering is written into
    // skuValueVos on the first call, so every later reader sees the lowered stock.
    QList<ECSkuSelectSkuValueVosModel> canBuySkuList();
    // `currencySign` (the billing's) and low end, or "low~high" when the two ends read differently.
    QString appShowPrice(const QString &currencySign) const;
    // " | 库存N" over canBuySkuList, "999+" from 1000 pieces on.
    QString allSkuStockDesc();
    // The first coupon's texts of the first SKU's virtual-goods data, empty when there is none.
    QString receiveDesc() const;
    QString discountDetail() const;

    bool operator==(const ECSkuSelectSumModel &) const = default;

    // `currencySign` and the amount with two decimals, trailing zeros and a trailing point
    // removed: 12.50 gives "￥12.5", 12.00 "￥12", 0.05 "￥0.05".
    static QString priceText(double amount, const QString &currencySign);
    // A price given as number or text; none when absent, null or no number.
    static std::optional<double> amountOf(const QJsonValue &value);
    // " | 库存N", or "999+" from 1000 on.
    static QString stockText(qint64 count);

private:
    QString couponText(const QString &key) const;
    bool m_canBuyComputed = false;
    QList<qsizetype> m_canBuyIndexes;
};
