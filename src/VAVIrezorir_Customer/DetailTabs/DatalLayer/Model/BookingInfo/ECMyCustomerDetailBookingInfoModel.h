#pragma once
// The customer's store bookings as "ec/book/queryCustomerBookInfoList" answers them: one
// booking, one page of them and the answer envelope. Only the title, store, state and booked
// span are shown; the other fields are carried as sent. Value types; main thread.

#include "QNBaseModel.h"

#include <QList>
#include <QString>

// One booking.
struct ECMyCustomerDetailBookingInfoPageListModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QString reserveTitle MEMBER reserveTitle)
    Q_PROPERTY(QString storeText MEMBER storeText)
    Q_PROPERTY(QString statusText MEMBER statusText)
    Q_PROPERTY(QString periodTimeText MEMBER periodTimeText)
    Q_PROPERTY(QString status MEMBER status)
    Q_PROPERTY(QString consumeAmount MEMBER consumeAmount)
    Q_PROPERTY(QString consumeAmountText MEMBER consumeAmountText)
    Q_PROPERTY(QString storeId MEMBER storeId)
    Q_PROPERTY(qint64 reserveOrderId MEMBER reserveOrderId)
    Q_PROPERTY(qint64 wid MEMBER wid)

public:
    QString reserveTitle;
    QString storeText;
    QString statusText;
    QString periodTimeText;
    QString status;
    QString consumeAmount;
    QString consumeAmountText;
    QString storeId;
    qint64 reserveOrderId = 0;
    qint64 wid = 0;

    bool operator==(const ECMyCustomerDetailBookingInfoPageListModel &) const = default;
};

// One page of bookings.
struct ECMyCustomerDetailBookingInfoDataModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QList<ECMyCustomerDetailBookingInfoPageListModel> pageList MEMBER pageList)
    Q_PROPERTY(qint64 pageSize MEMBER pageSize)
    Q_PROPERTY(qint64 totalCount MEMBER totalCount)
    Q_PROPERTY(qint64 pageNum MEMBER pageNum)

public:
    QList<ECMyCustomerDetailBookingInfoPageListModel> pageList;
    qint64 pageSize = 0;
    qint64 totalCount = 0;
    qint64 pageNum = 0;

    bool operator==(const ECMyCustomerDetailBookingInfoDataModel &) const = default;
};

struct ECMyCustomerDetailBookingInfoModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QString errcode MEMBER errcode)
    Q_PROPERTY(QString errmsg MEMBER errmsg)
    Q_PROPERTY(QString monitorTrackId MEMBER monitorTrackId)
    Q_PROPERTY(QString globalTicket MEMBER globalTicket)
    Q_PROPERTY(ECMyCustomerDetailBookingInfoDataModel data MEMBER data)

public:
    QString errcode;
    QString errmsg;
    QString monitorTrackId;
    QString globalTicket;
    ECMyCustomerDetailBookingInfoDataModel data;

    bool operator==(const ECMyCustomerDetailBookingInfoModel &) const = default;
};
