#pragma once
// One page of a coupon list ("ec/guideCoupon/queryGuideCouponList"'s data): the rows and the
// paging frame, of which only totalCount is read. The list view model turns the rows into shared
// rows. Value type.

#include "ECSendCouponsPageListModel.h"

#include <QList>
#include <QMetaType>

struct ECSendCouponsDataModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QList<ECSendCouponsPageListModel> pageList MEMBER pageList)
    Q_PROPERTY(qint64 pageSize MEMBER pageSize)
    Q_PROPERTY(qint64 totalCount MEMBER totalCount)
    Q_PROPERTY(qint64 pageNum MEMBER pageNum)

public:
    QList<ECSendCouponsPageListModel> pageList;
    qint64 pageSize = 0;
    qint64 totalCount = 0;
    qint64 pageNum = 0;
};

Q_DECLARE_METATYPE(ECSendCouponsDataModel)
