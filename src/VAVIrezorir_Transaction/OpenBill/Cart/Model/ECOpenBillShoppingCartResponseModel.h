#pragma once
// The server cart of a billing session as every cart answer carries it whole: its valid lines in
// activity groups, its invalid lines, the piece count and total, the cart key and trade track id
// the next requests send back, the buyer the server holds and its message. Filled by the model
// mapper. The goods tab uses the counts, the total and the lines; the cart page's finer fields
// stay in the raw gift groups until that page exists. Values; main thread.

#include "ECSettlementSelectCustomerModel.h"
#include "QNBaseModel.h"

#include <QJsonArray>
#include <QList>
#include <QString>

struct ECOpenBillShoppingCartSingleGoodsModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(qint64 activityId MEMBER activityId)
    Q_PROPERTY(qint64 activityType MEMBER activityType)
    Q_PROPERTY(QString itemId MEMBER itemId)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(qint64 goodsId MEMBER goodsId)
    Q_PROPERTY(qint64 skuId MEMBER skuId)
    Q_PROPERTY(qint64 stockNum MEMBER stockNum)
    Q_PROPERTY(qint64 buyNum MEMBER buyNum)
    Q_PROPERTY(QString salePrice MEMBER salePrice)
    Q_PROPERTY(QString skuKey MEMBER skuKey)
    Q_PROPERTY(bool isValid MEMBER isValid)

public:
    qint64 activityId = 0;
    qint64 activityType = 0;
    QString itemId;
    QString title;
    qint64 goodsId = 0;
    qint64 skuId = 0;
    qint64 stockNum = 0;
    qint64 buyNum = 0;
    QString salePrice;
    QString skuKey;
    bool isValid = false;

    bool operator==(const ECOpenBillShoppingCartSingleGoodsModel &) const = default;
};

struct ECOpenBillShoppingCartActivityGroupModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QList<ECOpenBillShoppingCartSingleGoodsModel> goodsList MEMBER goodsList)
    Q_PROPERTY(qint64 enjoyDiscountStatus MEMBER enjoyDiscountStatus)
    Q_PROPERTY(qint64 activityGroupBuyNum MEMBER activityGroupBuyNum)
    Q_PROPERTY(QString activityGroupKey MEMBER activityGroupKey)

public:
    QList<ECOpenBillShoppingCartSingleGoodsModel> goodsList;
    qint64 enjoyDiscountStatus = 0;
    qint64 activityGroupBuyNum = 0;
    QString activityGroupKey;

    bool operator==(const ECOpenBillShoppingCartActivityGroupModel &) const = default;
};

struct ECOpenBillShoppingCartResponseModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QList<ECOpenBillShoppingCartActivityGroupModel> activityGroupList MEMBER activityGroupList)
    Q_PROPERTY(QList<ECOpenBillShoppingCartSingleGoodsModel> invalidGoodsList MEMBER invalidGoodsList)
    Q_PROPERTY(bool hasInvalid MEMBER hasInvalid)
    Q_PROPERTY(double totalAmount MEMBER totalAmount)
    Q_PROPERTY(qint64 totalGoodsNum MEMBER totalGoodsNum)
    Q_PROPERTY(QString cartKey MEMBER cartKey)
    Q_PROPERTY(QString tradeTrackId MEMBER tradeTrackId)
    Q_PROPERTY(ECSettlementSelectCustomerModel buyerInfo MEMBER buyerInfo)
    Q_PROPERTY(QString businessInfo MEMBER businessInfo)
    Q_PROPERTY(QJsonArray giftActivityGroupList MEMBER giftActivityGroupList)

public:
    QList<ECOpenBillShoppingCartActivityGroupModel> activityGroupList;
    QList<ECOpenBillShoppingCartSingleGoodsModel> invalidGoodsList;
    bool hasInvalid = false;
    double totalAmount = 0;
    qint64 totalGoodsNum = 0;
    QString cartKey;
    QString tradeTrackId;
    ECSettlementSelectCustomerModel buyerInfo;
    QString businessInfo;
    QJsonArray giftActivityGroupList;

    bool operator==(const ECOpenBillShoppingCartResponseModel &) const = default;
};
