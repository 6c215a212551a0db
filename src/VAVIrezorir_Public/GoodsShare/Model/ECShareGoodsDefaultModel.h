#pragma once
// One goods item of the multi-goods share list (and the goods being shared, handed in by the
// share sheets): id, name, picture, whether it can be sold and its price text. Prices are
// doubles, not the answer's 32-bit floats, so cents survive. A value; shared by pointer as a row.

#include "QNBaseModel.h"

#include <QJsonObject>
#include <QMetaType>
#include <QString>

struct ECShareGoodsDefaultModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(qint64 goodsId MEMBER goodsId)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString imageUrl MEMBER imageUrl)
    Q_PROPERTY(qint64 isPutAway MEMBER isPutAway)
    Q_PROPERTY(bool isCanSell MEMBER isCanSell)
    Q_PROPERTY(qint64 goodsShowType MEMBER goodsShowType)
    Q_PROPERTY(double maxPrice MEMBER maxPrice)
    Q_PROPERTY(double minPrice MEMBER minPrice)
    Q_PROPERTY(QString disPlaySalePrice MEMBER disPlaySalePrice)
public:
    qint64 goodsId = 0;
    QString title;
    QString imageUrl;
    qint64 isPutAway = 0;
    bool isCanSell = false;
    qint64 goodsShowType = 0;
    double maxPrice = 0;
    double minPrice = 0;
    QString disPlaySalePrice;
    bool custom_isSelect = false;
    bool custom_sameDetault = false;

    bool operator==(const ECShareGoodsDefaultModel &) const = default;

    // Not off the shelf (isPutAway 1), marked sellable, and not shown as type 2.
    bool isSellable() const { return isPutAway != 1 && isCanSell && goodsShowType != 2; }

    // One element of a goods list answer: the picture from "defaultImageUrl" else "imageUrl",
    // the prices from "maxPrice"/"minPrice" else "maxSalePrice"/"minSalePrice", then the price text.
    static ECShareGoodsDefaultModel fromJson(const QJsonObject &json);
    // "<sign><min>~<max>" when the prices differ (or one is no number), else "<sign><max>".
    static QString priceText(double minPrice, double maxPrice, const QString &currencySign);
};

Q_DECLARE_METATYPE(ECShareGoodsDefaultModel)
