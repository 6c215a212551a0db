#pragma once
// One coupon of the coupon-sending lists as the chosen-coupon lists carry it: its template, its
// title and how many of it are to be sent. The chosen coupons are shared objects
// (ECSendCouponsRow): the coupon page, the sending bar, the chosen-coupon sheet and the search
// result list hold the same coupons, so a count changed in one is the count the others send.
// Main thread.

#include "QNBaseModel.h"

#include <QList>
#include <QMetaType>
#include <QString>

#include <memory>

struct ECSendCouponsPageListModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(qint64 couponTemplateId MEMBER couponTemplateId)
    Q_PROPERTY(QString couponTitle MEMBER couponTitle)
    Q_PROPERTY(qint64 checkNumber MEMBER checkNumber)
    Q_PROPERTY(qint64 stock MEMBER stock)

public:
    qint64 couponTemplateId = 0;
    QString couponTitle;
    // How many of this coupon are to be sent; at least 1 while the coupon is chosen.
    qint64 checkNumber = 0;
    qint64 stock = 0;
    // Set by a count stepper before it asks whether a change stands: YES for an increase.
    bool isAddCoupons = false;
};

using ECSendCouponsRow = std::shared_ptr<ECSendCouponsPageListModel>;
using ECSendCouponsRows = QList<ECSendCouponsRow>;

Q_DECLARE_METATYPE(ECSendCouponsPageListModel)
