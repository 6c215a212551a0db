#pragma once
// The goods item as its share information describes it: its id, the card's title, description
// and pictures. A value.

#include "QNBaseModel.h"

#include <QMetaType>
#include <QString>
#include <QStringList>

struct GoodsShareInfo : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(qint64 goodsId MEMBER goodsId)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QStringList goodsImageUrl MEMBER goodsImageUrl)
    Q_PROPERTY(QString defaultImageUrl MEMBER defaultImageUrl)
    Q_PROPERTY(QString goodsVideoUrl MEMBER goodsVideoUrl)
    Q_PROPERTY(QString goodsVideoImageUrl MEMBER goodsVideoImageUrl)
    Q_PROPERTY(QString goodsDesc MEMBER goodsDesc)
    Q_PROPERTY(QString salePrice MEMBER salePrice)
    Q_PROPERTY(double originalPrice MEMBER originalPrice)
    Q_PROPERTY(double activityPrice MEMBER activityPrice)
public:
    qint64 goodsId = 0;
    QString title;
    // In the server's order; readers take the first nine.
    QStringList goodsImageUrl;
    QString defaultImageUrl;
    QString goodsVideoUrl;
    QString goodsVideoImageUrl;
    QString goodsDesc;
    // The exact decimal text of the sale price, as sent.
    QString salePrice;
    double originalPrice = 0;
    double activityPrice = 0;

    bool operator==(const GoodsShareInfo &) const = default;
};

Q_DECLARE_METATYPE(GoodsShareInfo)
