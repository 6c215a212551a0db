#pragma once
// One appointment order as the appointment list shows it in a row: the item booked, the day and
// time slot, the customer, the booked guide and the order's state. Held by its date group and
// replaced in place when the order is read again after handling. Main thread.

#include "QNBaseModel.h"

#include <QJsonValue>
#include <QString>

#include <memory>

struct ECApptOrderListSubDataInfo;
using ECApptOrderListSubDataInfoPtr = std::shared_ptr<ECApptOrderListSubDataInfo>;

struct ECApptOrderListSubDataInfo : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(qint64 reserveOrderId MEMBER reserveOrderId)
    Q_PROPERTY(qint64 queryWid MEMBER queryWid)
    Q_PROPERTY(qint64 storeId MEMBER storeId)
    Q_PROPERTY(QString reserveTitle MEMBER reserveTitle)
    Q_PROPERTY(int status MEMBER status)
    Q_PROPERTY(QString statusName MEMBER statusName)
    Q_PROPERTY(QString reservePeriodTime MEMBER reservePeriodTime)
    Q_PROPERTY(QString userNickname MEMBER userNickname)
    Q_PROPERTY(QString userPhone MEMBER userPhone)
    Q_PROPERTY(QString reserveTime MEMBER reserveTime)
    Q_PROPERTY(double consumeAmount MEMBER consumeAmount)
    Q_PROPERTY(QString guideName MEMBER guideName)
    Q_PROPERTY(QString reserveTimeStr READ reserveTimeStr)

public:
    // The state an order waits in until a visit's outcome is recorded.
    static constexpr int kWaitingStatus = 0;

    qint64 reserveOrderId = 0;
    qint64 queryWid = 0; // the customer, whose orders can be linked to the visit
    qint64 storeId = 0;
    QString reserveTitle;
    int status = 0;
    QString statusName;
    QString reservePeriodTime;
    QString userNickname;
    QString userPhone;
    QString reserveTime; // time stamp (seconds or milliseconds)
    double consumeAmount = 0;
    QString guideName;

    // reserveTime as "yyyy-MM-dd"; empty without a stamp.
    QString reserveTimeStr() const;
    bool isWaiting() const { return status == kWaitingStatus; }
    // Whether a booked guide is shown (a null-like text counts as none).
    bool hasGuide() const;

    bool operator==(const ECApptOrderListSubDataInfo &) const = default;

    // Anything but an object gives null.
    static ECApptOrderListSubDataInfoPtr modelWithJson(const QJsonValue &data);
};
