#pragma once
// The coupon codes of an order's delivery items, as "VAVIrezorir.order.queryDeliveryOrderDetail"
// sends them: each delivery item of type 3 carries its codes as a JSON text in itemDetail, which
// the coupon-code view model parses into itemList. Values filled by the model mapper; main thread.

#include "QNBaseModel.h"

#include <QList>
#include <QString>

// One code of a coupon item.
struct ECOrderDetailPayCouponNumItemModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QString templateId MEMBER templateId)
    Q_PROPERTY(QString code MEMBER code)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(qint64 type MEMBER type)
    Q_PROPERTY(double cashTicketCondition MEMBER cashTicketCondition)
    Q_PROPERTY(double cashTicketAmt MEMBER cashTicketAmt)
    Q_PROPERTY(double discount MEMBER discount)
    Q_PROPERTY(qint64 couponOrigin MEMBER couponOrigin)
    Q_PROPERTY(qint64 status MEMBER status)
    Q_PROPERTY(QString statusName MEMBER statusName)
    Q_PROPERTY(QString publishTime MEMBER publishTime)
    Q_PROPERTY(QString startDate MEMBER startDate)
    Q_PROPERTY(QString expDate MEMBER expDate)

public:
    static constexpr qint64 ActiveStatus = 1; // drawn in the dark colour

    QString templateId; // an id beyond 2^53 stays exact as text
    QString code;
    QString name;
    qint64 type = 0;
    double cashTicketCondition = 0;
    double cashTicketAmt = 0;
    double discount = 0;
    qint64 couponOrigin = 0;
    qint64 status = 0;
    QString statusName;
    QString publishTime;
    QString startDate;
    QString expDate;

    bool operator==(const ECOrderDetailPayCouponNumItemModel &) const = default;
};

// One delivery item; only type 3 carries codes.
struct ECOrderDetailCouponNumModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QString itemId MEMBER itemId)
    Q_PROPERTY(qint64 itemType MEMBER itemType)
    Q_PROPERTY(QString itemDetail MEMBER itemDetail)

public:
    static constexpr qint64 CouponItemType = 3;

    QString itemId;
    qint64 itemType = 0;
    QString itemDetail;
    QList<ECOrderDetailPayCouponNumItemModel> itemList; // parsed from itemDetail, never sent

    bool operator==(const ECOrderDetailCouponNumModel &) const = default;
};
