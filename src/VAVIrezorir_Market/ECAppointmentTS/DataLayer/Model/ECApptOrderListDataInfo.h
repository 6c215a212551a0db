#pragma once
// One booking day of the appointment list (one table section): the day, the number of orders the
// server counts on it (shown in the header; lowered by one when a handled order leaves the day,
// never recounted from the rows) and the rows held. Owned by the list view model. Main thread.

#include "ECApptOrderListSubDataInfo.h"
#include "QNBaseModel.h"

#include <QJsonValue>
#include <QList>
#include <QString>

#include <memory>

struct ECApptOrderListDataInfo;
using ECApptOrderListDataInfoPtr = std::shared_ptr<ECApptOrderListDataInfo>;

struct ECApptOrderListDataInfo : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QString date MEMBER date)
    Q_PROPERTY(qint64 count MEMBER count)
    Q_PROPERTY(QString createTime MEMBER createTime)
    Q_PROPERTY(QString dateTitle MEMBER dateTitle)
    Q_PROPERTY(QString dateStr READ dateStr)

public:
    QString date; // the day as a time stamp of digits
    qint64 count = 0;
    QString createTime;
    QString dateTitle; // shown before the date; empty when the server sent none
    QList<ECApptOrderListSubDataInfoPtr> reserveOrderList;

    // date as "yyyy-MM-dd" (stamps of 11 or more digits are milliseconds); empty without one.
    QString dateStr() const;
    // The header's text: "<dateTitle>：<dateStr>".
    QString headerText() const;

    // Anything but an object gives null; rows that are no objects are skipped.
    static ECApptOrderListDataInfoPtr modelWithJson(const QJsonValue &data);
};
