#pragma once
// The applicable goods of a coupon template ("ec/guideCoupon/queryCouponGoodsList", paged by 10).
// Read-only; main thread.

#include "QNBaseModel.h"

#include <QList>
#include <QMetaType>
#include <QString>

struct ECCouponsDetailGoodsPageListModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(qint64 id MEMBER ID)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString defultImageUrl MEMBER defultImageUrl)
    Q_PROPERTY(qint64 stock MEMBER stock)
    Q_PROPERTY(qint64 minSalePrice MEMBER minSalePrice)
    Q_PROPERTY(qint64 goodsSaleNum MEMBER goodsSaleNum)

public:
    qint64 ID = 0;
    QString title;
    QString defultImageUrl;
    qint64 stock = 0;
    qint64 minSalePrice = 0;
    qint64 goodsSaleNum = 0;
};

struct ECCouponsDetailGoodsDataModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QList<ECCouponsDetailGoodsPageListModel> pageList MEMBER pageList)
    Q_PROPERTY(qint64 pageSize MEMBER pageSize)
    Q_PROPERTY(qint64 totalCount MEMBER totalCount)
    Q_PROPERTY(qint64 pageNum MEMBER pageNum)

public:
    QList<ECCouponsDetailGoodsPageListModel> pageList;
    qint64 pageSize = 0;
    qint64 totalCount = 0;
    qint64 pageNum = 0;
};

Q_DECLARE_METATYPE(ECCouponsDetailGoodsPageListModel)
Q_DECLARE_METATYPE(ECCouponsDetailGoodsDataModel)
