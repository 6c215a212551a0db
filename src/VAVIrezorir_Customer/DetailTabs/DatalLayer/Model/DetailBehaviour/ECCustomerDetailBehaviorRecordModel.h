#pragma once
// One visit of a customer to the store's online pages, as "ZODud.Customer.BehaviourRecordList"
// sends it in its `pageList`, and the row's time title built from it. Stamps are seconds, or
// milliseconds when they have 11 or more digits. Value type; main thread.

#include "QNBaseModel.h"

#include <QString>

struct ECCustomerDetailBehaviorRecordModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QString sessionid MEMBER sessionid)
    Q_PROPERTY(QString statTypeName MEMBER statTypeName)
    Q_PROPERTY(QString storeName MEMBER storeName)
    Q_PROPERTY(QString inPageName MEMBER inPageName)
    Q_PROPERTY(QString outPageName MEMBER outPageName)
    Q_PROPERTY(QString sharedGuide MEMBER sharedGuide)
    Q_PROPERTY(QString sharedTuike MEMBER sharedTuike)
    Q_PROPERTY(QString inType MEMBER inType)
    Q_PROPERTY(double startTime MEMBER startTime)
    Q_PROPERTY(double endTime MEMBER endTime)
    Q_PROPERTY(qint64 keepingTime MEMBER keepingTime)
    Q_PROPERTY(QString keepingTimeStr MEMBER keepingTimeStr)
    // Computed on every read; a value the server sends under this name is never taken.
    Q_PROPERTY(QString showTimeHeader READ showTimeHeader)

public:
    QString sessionid;
    QString statTypeName;
    QString storeName;
    QString inPageName;
    QString outPageName;
    QString sharedGuide;
    QString sharedTuike;
    QString inType;
    double startTime = 0;
    double endTime = 0; // 0: the visit has no end
    qint64 keepingTime = 0;
    QString keepingTimeStr;

    // "yyyy年MM月dd日 HH:mm:ss" of the start; with an end, "<start>-<HH:mm:ss of the end>   共<duration>".
    QString showTimeHeader() const;

    bool operator==(const ECCustomerDetailBehaviorRecordModel &) const = default;
};
