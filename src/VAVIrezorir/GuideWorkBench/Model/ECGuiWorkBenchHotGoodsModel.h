#pragma once
// The store's hot-selling goods ("VAVIrezorir.workbench.queryHotSaleGoodsList") and the list
// wrapper. Value types filled by QNModelMapper; the price text is derived afterwards
// (fillDisPlaySalePrice), as the share sheet shows it.

#include "QNBaseModel.h"

#include <QList>
#include <QString>

struct ECGuiWorkBenchHotGoodInfoModel : QNBaseModel
{
    Q_GADGET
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
    QString goodsName;
    QString goodsId;
    QString imgUrl;
    // Ranking text shown on the tile.
    QString tag;
    qulonglong goodsBizType = 0;
    bool isPutAway = false;
    qint64 goodsShowType = 0;
    bool isCanSell = false;
    double maxSalePrice = 0;
    double minSalePrice = 0;
    QString disPlaySalePrice;
    // 2: not sold online.
    qulonglong saleChannelType = 0;

    // "<sign><min>~<max>", or "<sign><max>" when both print the same at two decimals
    // (compared as single-precision numbers, as the server's apps do).
    static QString displaySalePrice(double minSalePrice, double maxSalePrice, const QString &currencySign);
    // Sets disPlaySalePrice with the current e-commerce currency sign.
    void fillDisPlaySalePrice(const QString &currencySign);

    bool operator==(const ECGuiWorkBenchHotGoodInfoModel &) const = default;
};
Q_DECLARE_METATYPE(ECGuiWorkBenchHotGoodInfoModel)

struct ECGuiWorkBenchHotGoodsModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QList<ECGuiWorkBenchHotGoodInfoModel> goodsList MEMBER goodsList)

public:
    QList<ECGuiWorkBenchHotGoodInfoModel> goodsList;
    bool operator==(const ECGuiWorkBenchHotGoodsModel &) const = default;
};
Q_DECLARE_METATYPE(ECGuiWorkBenchHotGoodsModel)
