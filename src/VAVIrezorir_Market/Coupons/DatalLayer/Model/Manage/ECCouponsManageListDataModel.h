#pragma once
// One answered page of the coupon management list: the coupons of the page in the server's
// order and the number of coupons of that status over all pages. Value type; main thread.

#include "ECCouponsManagePageListModel.h"
#include "QNBaseModel.h"

#include <QList>
#include <QMetaType>

struct ECCouponsManageListDataModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QList<ECCouponsManagePageListModel> pageList MEMBER pageList)
    Q_PROPERTY(qint64 pageSize MEMBER pageSize)
    Q_PROPERTY(qint64 totalCount MEMBER totalCount)
    Q_PROPERTY(qint64 pageNum MEMBER pageNum)

public:
    QList<ECCouponsManagePageListModel> pageList;
    qint64 pageSize = 0;
    qint64 totalCount = 0;
    qint64 pageNum = 0;

    bool operator==(const ECCouponsManageListDataModel &) const = default;
};

Q_DECLARE_METATYPE(ECCouponsManageListDataModel)
