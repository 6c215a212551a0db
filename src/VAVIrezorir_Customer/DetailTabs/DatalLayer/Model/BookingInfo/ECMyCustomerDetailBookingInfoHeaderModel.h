#pragma once
// The summary of a customer's store bookings as "ec/book/queryCustomerBookGeneralInfo" answers
// it, and its envelope. The consumption amount is money: held as a double, never a 32-bit float,
// so 12.345 does not arrive as 12.3449997. Value types; main thread.

#include "QNBaseModel.h"

#include <QString>

struct ECMyCustomerDetailBookingInfoHeaderDataModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(qint64 totalOrderNum MEMBER totalOrderNum)
    Q_PROPERTY(qint64 inStoreOrderNum MEMBER inStoreOrderNum)
    Q_PROPERTY(double consumeAmount MEMBER consumeAmount)

public:
    qint64 totalOrderNum = 0;   // bookings
    qint64 inStoreOrderNum = 0; // bookings that came to the store
    double consumeAmount = 0;

    bool operator==(const ECMyCustomerDetailBookingInfoHeaderDataModel &) const = default;
};

struct ECMyCustomerDetailBookingInfoHeaderModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QString errcode MEMBER errcode)
    Q_PROPERTY(QString errmsg MEMBER errmsg)
    Q_PROPERTY(QString monitorTrackId MEMBER monitorTrackId)
    Q_PROPERTY(QString globalTicket MEMBER globalTicket)
    Q_PROPERTY(ECMyCustomerDetailBookingInfoHeaderDataModel data MEMBER data)

public:
    QString errcode;
    QString errmsg;
    QString monitorTrackId;
    QString globalTicket;
    ECMyCustomerDetailBookingInfoHeaderDataModel data;

    bool operator==(const ECMyCustomerDetailBookingInfoHeaderModel &) const = default;
};
