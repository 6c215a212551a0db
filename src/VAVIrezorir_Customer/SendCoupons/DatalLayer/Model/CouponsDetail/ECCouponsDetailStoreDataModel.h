#pragma once
// The applicable stores of a coupon template ("ec/guideCoupon/queryCouponStoreList", paged by 10).
// Read-only; main thread.

#include "QNBaseModel.h"

#include <QList>
#include <QMetaType>
#include <QString>

struct ECCouponsDetailStorePageListModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QString storeName MEMBER storeName)
    Q_PROPERTY(qint64 storeId MEMBER storeId)
    Q_PROPERTY(QString address MEMBER address)
    Q_PROPERTY(QString logoImage MEMBER logoImage)

public:
    QString storeName;
    qint64 storeId = 0;
    QString address;
    QString logoImage;
};

struct ECCouponsDetailStoreDataModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QList<ECCouponsDetailStorePageListModel> pageList MEMBER pageList)
    Q_PROPERTY(qint64 pageSize MEMBER pageSize)
    Q_PROPERTY(qint64 totalCount MEMBER totalCount)
    Q_PROPERTY(qint64 pageNum MEMBER pageNum)

public:
    QList<ECCouponsDetailStorePageListModel> pageList;
    qint64 pageSize = 0;
    qint64 totalCount = 0;
    qint64 pageNum = 0;
};

Q_DECLARE_METATYPE(ECCouponsDetailStorePageListModel)
Q_DECLARE_METATYPE(ECCouponsDetailStoreDataModel)
