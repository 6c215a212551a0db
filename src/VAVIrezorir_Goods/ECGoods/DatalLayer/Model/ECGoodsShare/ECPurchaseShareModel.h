#pragma once
// The share information of one goods item, as the share-information answer's "data" carries
// it: the goods' web address and short link, the mini program that shows it (account id, app
// id, page path), the goods' card texts and images, the poster request's parameters and the
// goods' related content material.
// A value, mapped leniently (missing fields stay empty).

#include "GoodsShareInfo.h"

#include <QMetaType>
#include <QString>
#include <QVariantMap>

struct ECPurchaseShareModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QString officialAccountQrCodeUrl MEMBER officialAccountQrCodeUrl)
    Q_PROPERTY(QString miniAppsQrcodeUrl MEMBER miniAppsQrcodeUrl)
    Q_PROPERTY(QString goodsUrl MEMBER goodsUrl)
    Q_PROPERTY(QString goodsShortUrl MEMBER goodsShortUrl)
    Q_PROPERTY(QString goodsOriginalUrl MEMBER goodsOriginalUrl)
    Q_PROPERTY(QString officialAccountBillUrl MEMBER officialAccountBillUrl)
    Q_PROPERTY(QString miniAppsBillUrl MEMBER miniAppsBillUrl)
    Q_PROPERTY(QString miniGoodsUrl MEMBER miniGoodsUrl)
    Q_PROPERTY(GoodsShareInfo goods MEMBER goods)
    Q_PROPERTY(QString appId MEMBER appId)
    Q_PROPERTY(QString userName MEMBER userName)
    Q_PROPERTY(qint64 bizId MEMBER bizId)
    Q_PROPERTY(QString scene MEMBER scene)
    Q_PROPERTY(QVariantMap extendMap MEMBER extendMap)
    Q_PROPERTY(QString waterMarkCode MEMBER waterMarkCode)
    Q_PROPERTY(bool relatedCustomMaterial MEMBER relatedCustomMaterial)
    Q_PROPERTY(QString relatedType MEMBER relatedType)
    Q_PROPERTY(QString relatedDataCategory MEMBER relatedDataCategory)
    Q_PROPERTY(QString relatedDataId MEMBER relatedDataId)
public:
    QString officialAccountQrCodeUrl;
    QString miniAppsQrcodeUrl;
    QString goodsUrl;
    QString goodsShortUrl;
    QString goodsOriginalUrl;
    QString officialAccountBillUrl;
    QString miniAppsBillUrl;
    QString miniGoodsUrl;
    GoodsShareInfo goods;
    QString appId;
    QString userName;
    // The poster request's business id, scene, extension and template code.
    qint64 bizId = 0;
    QString scene;
    QVariantMap extendMap; // empty when the answer has none
    QString waterMarkCode;
    // The goods' related content material, and the query that finds it.
    bool relatedCustomMaterial = false;
    QString relatedType;
    QString relatedDataCategory;
    QString relatedDataId;

    bool operator==(const ECPurchaseShareModel &) const = default;
};

Q_DECLARE_METATYPE(ECPurchaseShareModel)
