/*
 * Describes hot-goods entries as plain copyable values whose members are also readable and
 * writable by name through Qt's meta-object system. The list wrapper holds the entries by value,
 * so copying it gives an independent list.
 */
#pragma once
// One goods entry of the hot-products card, as "OSGuide.hotgoods.queryWorkbenchGoodsList" sends
// it, and the list wrapper. Value types filled by QNModelMapper.

#include "QNBaseModel.h"

#include <QList>
#include <QString>

struct GCMainHotGoodInfoModel : QNBaseModel
{
    // Q_GADGET gives the struct a meta-object without making it a QObject, which would forbid
    // copying. The macro leaves private access behind, hence the "public:" before the fields.
    Q_GADGET
    Q_PROPERTY(QString productId MEMBER productId)
    Q_PROPERTY(QString productInstanceId MEMBER productInstanceId)
    Q_PROPERTY(QString goodsName MEMBER goodsName)
    Q_PROPERTY(QString goodsId MEMBER goodsId)
    Q_PROPERTY(QString imgUrl MEMBER imgUrl)
    Q_PROPERTY(QString tag MEMBER tag)
    Q_PROPERTY(qulonglong goodsBizType MEMBER goodsBizType)
    Q_PROPERTY(bool isPutAway MEMBER isPutAway)
    Q_PROPERTY(qint64 goodsShowType MEMBER goodsShowType)
    Q_PROPERTY(bool isCanSell MEMBER isCanSell)
    Q_PROPERTY(double maxSalePrice MEMBER maxSalePrice)
    Q_PROPERTY(double minSalePrice MEMBER minSalePrice)
    Q_PROPERTY(QString disPlaySalePrice MEMBER disPlaySalePrice)
    Q_PROPERTY(qulonglong saleChannelType MEMBER saleChannelType)

public:
    QString productId;
    QString productInstanceId;
    QString goodsName;
    QString goodsId;
    QString imgUrl;
    QString tag;
    qulonglong goodsBizType = 0;
    bool isPutAway = false;
    qint64 goodsShowType = 0;
    // Flags and numbers have explicit defaults because an uninitialised one would hold garbage
    // when an entry lacks the key.
    bool isCanSell = false;
    double maxSalePrice = 0;
    double minSalePrice = 0;
    // The price text the card shows; derived after mapping.
    QString disPlaySalePrice;
    // 2: not sold online.
    qulonglong saleChannelType = 0;

    // Compares every field, the derived price text included, so an entry before and after
    // GCMainHotGoodsPrice::fill normally differs.
    bool operator==(const GCMainHotGoodInfoModel &) const = default;
};
Q_DECLARE_METATYPE(GCMainHotGoodInfoModel)

struct GCMainHotGoodsModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QList<GCMainHotGoodInfoModel> goodsList MEMBER goodsList)

public:
    QList<GCMainHotGoodInfoModel> goodsList;
    bool operator==(const GCMainHotGoodsModel &) const = default;
};
Q_DECLARE_METATYPE(GCMainHotGoodsModel)
