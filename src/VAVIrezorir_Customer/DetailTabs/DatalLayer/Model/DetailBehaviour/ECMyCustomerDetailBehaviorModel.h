#pragma once
// A customer's behaviour entries grouped by day, as a day-by-day behaviour list answers: the
// answer envelope, its data (the count over all pages and the days), one day with its entries and
// one entry. Only an entry's `recordData` and `createTime` are shown. The family sits in one
// header because each record nests the next. Value types; main thread.

#include "QNBaseModel.h"

#include <QList>
#include <QString>

// One behaviour entry.
struct ECMyCustomerDetailBehaviorPageListModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QString bizValue MEMBER bizValue)
    Q_PROPERTY(QString recordData MEMBER recordData)
    Q_PROPERTY(qint64 wid MEMBER wid)
    Q_PROPERTY(qint64 storeId MEMBER storeId)
    Q_PROPERTY(qint64 bizType MEMBER bizType)
    Q_PROPERTY(qint64 createTime MEMBER createTime)
    Q_PROPERTY(qint64 pid MEMBER pid)

public:
    QString bizValue;
    QString recordData; // the text shown for the entry
    qint64 wid = 0;
    qint64 storeId = 0;
    qint64 bizType = 0;
    qint64 createTime = 0; // seconds, or milliseconds with 11 or more digits
    qint64 pid = 0;

    bool operator==(const ECMyCustomerDetailBehaviorPageListModel &) const = default;
};

// One day and its entries.
struct ECMyCustomerDetailBehaviorDataListModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QString dateTime MEMBER dateTime)
    Q_PROPERTY(QList<ECMyCustomerDetailBehaviorPageListModel> pageList MEMBER pageList)

public:
    QString dateTime; // the day as the server words it
    QList<ECMyCustomerDetailBehaviorPageListModel> pageList;

    bool operator==(const ECMyCustomerDetailBehaviorDataListModel &) const = default;
};

struct ECMyCustomerDetailBehaviorDataModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(qint64 totalCount MEMBER totalCount)
    Q_PROPERTY(QList<ECMyCustomerDetailBehaviorDataListModel> data MEMBER data)

public:
    qint64 totalCount = 0; // entries over all pages
    QList<ECMyCustomerDetailBehaviorDataListModel> data;

    bool operator==(const ECMyCustomerDetailBehaviorDataModel &) const = default;
};

struct ECMyCustomerDetailBehaviorModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QString errcode MEMBER errcode)
    Q_PROPERTY(ECMyCustomerDetailBehaviorDataModel data MEMBER data)
    Q_PROPERTY(QString monitorTrackId MEMBER monitorTrackId)
    Q_PROPERTY(QString errmsg MEMBER errmsg)
    Q_PROPERTY(QString globalTicket MEMBER globalTicket)

public:
    QString errcode;
    ECMyCustomerDetailBehaviorDataModel data;
    QString monitorTrackId;
    QString errmsg;
    QString globalTicket;

    bool operator==(const ECMyCustomerDetailBehaviorModel &) const = default;
};
