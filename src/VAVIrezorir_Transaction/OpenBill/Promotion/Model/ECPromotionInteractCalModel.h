#pragma once
// The pricing request's form of a suit choice (one entry per group with chosen goods, one per
// chosen goods) and the server's price answer. Values; main thread.

#include "QNBaseModel.h"

#include <QJsonValue>
#include <QList>
#include <QString>

#include <optional>

struct ECPromotionInteractCalRequestGoodsModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(qint64 goodsId MEMBER goodsId)
    Q_PROPERTY(qint64 skuId MEMBER skuId)
    Q_PROPERTY(qint64 buyCount MEMBER buyCount)
    Q_PROPERTY(QString skuKey MEMBER skuKey)
    Q_PROPERTY(qint64 activityId MEMBER activityId)
    Q_PROPERTY(qint64 activityType MEMBER activityType)
    // Derived: the JSON form carries them, reading them back changes nothing.
    Q_PROPERTY(qint64 buyNum READ buyNum)
    Q_PROPERTY(qint64 baseActivityId READ baseActivityId)
    Q_PROPERTY(qint64 baseActivityType READ baseActivityType)
    Q_PROPERTY(qint64 advancedActivityId READ advancedActivityId)
    Q_PROPERTY(qint64 advancedActivityType READ advancedActivityType)
    Q_PROPERTY(qint64 pid READ pid)
    Q_PROPERTY(qint64 storeId READ storeId)

public:
    qint64 goodsId = 0;
    qint64 skuId = 0;
    qint64 buyCount = 0;
    QString skuKey;
    qint64 activityId = 0;
    qint64 activityType = 0;

    qint64 buyNum() const { return buyCount; }
    qint64 baseActivityId() const { return activityId; }
    qint64 baseActivityType() const { return activityType; }
    qint64 advancedActivityId() const { return activityId; }
    qint64 advancedActivityType() const { return activityType; }
    // The signed-in account and the chosen store, as stored.
    qint64 pid() const;
    qint64 storeId() const;

    bool operator==(const ECPromotionInteractCalRequestGoodsModel &) const = default;
};

struct ECPromotionInteractCalRequestModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(qint64 groupId MEMBER groupId)
    Q_PROPERTY(QList<ECPromotionInteractCalRequestGoodsModel> goodsInfoList MEMBER goodsInfoList)

public:
    qint64 groupId = 0;
    QList<ECPromotionInteractCalRequestGoodsModel> goodsInfoList;

    bool operator==(const ECPromotionInteractCalRequestModel &) const = default;
};

struct ECPromotionInteractCalModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(qint64 totalBuyCount MEMBER totalBuyCount)
    Q_PROPERTY(QJsonValue salePrice MEMBER salePrice)
    Q_PROPERTY(QJsonValue price MEMBER price)

public:
    qint64 totalBuyCount = 0;
    // As the answer gave them; undefined when it carries no price (nothing chosen).
    QJsonValue salePrice = QJsonValue(QJsonValue::Undefined);
    QJsonValue price = QJsonValue(QJsonValue::Undefined);

    // None when absent or not a number.
    std::optional<double> salePriceValue() const { return priceOf(salePrice); }
    std::optional<double> priceValue() const { return priceOf(price); }
    static std::optional<double> priceOf(const QJsonValue &value);

    // None when no piece is counted, else "已选%@件，共优惠%@%@" with the count, the given
    // currency sign and salePrice − price (two decimals, trailing zeros dropped).
    std::optional<QString> adpatShowDiscountAmount(const QString &currencySign) const;

    bool operator==(const ECPromotionInteractCalModel &) const = default;
};

Q_DECLARE_METATYPE(ECPromotionInteractCalRequestGoodsModel)
Q_DECLARE_METATYPE(ECPromotionInteractCalRequestModel)
Q_DECLARE_METATYPE(ECPromotionInteractCalModel)
