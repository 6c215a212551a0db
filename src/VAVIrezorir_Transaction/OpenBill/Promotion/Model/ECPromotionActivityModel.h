#pragma once
// One running promotion suit of the store as the promotion list shows it (ECPromotionActivityModel)
// and the goods it shows as pictures (ECPromotionActivityGoodsModel). Filled by the model mapper.
// The row derives its title ("搭配套装｜" or "固定套装｜" and the name) and its end-time text
// on the first read and keeps them. Values; main thread.

#include "QNBaseModel.h"

#include <QList>
#include <QString>

struct ECPromotionActivityGoodsModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(qint64 goodsId MEMBER goodsId)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString imgUrl MEMBER imgUrl)
    Q_PROPERTY(bool isMultiSpec MEMBER isMultiSpec)

public:
    qint64 goodsId = 0;
    QString title;
    QString imgUrl;
    bool isMultiSpec = false;

    bool operator==(const ECPromotionActivityGoodsModel &) const = default;
};

struct ECPromotionActivityModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(qint64 activityId MEMBER activityId)
    Q_PROPERTY(qint64 subActivityType MEMBER subActivityType)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(double endTime MEMBER endTime)
    Q_PROPERTY(qint64 goodsCount MEMBER goodsCount)
    Q_PROPERTY(QList<ECPromotionActivityGoodsModel> goodsList MEMBER goodsList)

public:
    static constexpr qint64 CombinationSuitType = 1302;

    qint64 activityId = 0;
    qint64 subActivityType = 0;
    QString name;
    double endTime = 0; // milliseconds since 1970
    qint64 goodsCount = 0;
    QList<ECPromotionActivityGoodsModel> goodsList;

    bool isCombinationSuit() const { return subActivityType == CombinationSuitType; }
    // "搭配套装｜" for a combination suit, else "固定套装｜".
    QString titlePrefix() const;
    // The prefix (bold) and the name, as rich text for a label.
    QString adaptTitle() const;
    // The end in the device's time zone, "yyyy/MM/dd HH:mm:ss 结束".
    QString adpatTime() const;

private:
    mutable QString m_adaptTitle;
    mutable QString m_adpatTime;
};
