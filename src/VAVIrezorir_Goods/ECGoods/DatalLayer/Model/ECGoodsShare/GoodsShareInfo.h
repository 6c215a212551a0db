#pragma once
// The goods item as its share information describes it: its id, the card's title, description
// and picture. A value.

#include "QNBaseModel.h"

#include <QMetaType>
#include <QString>

struct GoodsShareInfo : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(qint64 goodsId MEMBER goodsId)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString goodsDesc MEMBER goodsDesc)
    Q_PROPERTY(QString defaultImageUrl MEMBER defaultImageUrl)
public:
    qint64 goodsId = 0;
    QString title;
    QString goodsDesc;
    QString defaultImageUrl;

    bool operator==(const GoodsShareInfo &) const = default;
};

Q_DECLARE_METATYPE(GoodsShareInfo)
