#pragma once
// The share information of one goods item, as the share-information answer's "data" carries
// it: the goods' web address and short link, the mini program that shows it (account id, app
// id, page path), the goods' card texts and the extra keys the multi-goods poster passes on.
// A value, mapped leniently (missing fields stay empty).

#include "GoodsShareInfo.h"

#include <QMetaType>
#include <QString>
#include <QVariantMap>

struct ECPurchaseShareModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QString goodsUrl MEMBER goodsUrl)
    Q_PROPERTY(QString goodsShortUrl MEMBER goodsShortUrl)
    Q_PROPERTY(QString miniGoodsUrl MEMBER miniGoodsUrl)
    Q_PROPERTY(QString userName MEMBER userName)
    Q_PROPERTY(QString appId MEMBER appId)
    Q_PROPERTY(QVariantMap extendMap MEMBER extendMap)
    Q_PROPERTY(GoodsShareInfo goods MEMBER goods)
public:
    QString goodsUrl;
    QString goodsShortUrl;
    QString miniGoodsUrl;
    QString userName;
    QString appId;
    QVariantMap extendMap; // empty when the answer has none
    GoodsShareInfo goods;

    bool operator==(const ECPurchaseShareModel &) const = default;
};

Q_DECLARE_METATYPE(ECPurchaseShareModel)
