/*
 * Holds the values behind the two sections of the task detail page: key/value rows for the
 * information section and status items for the timeline. Each reply type wraps a list of one of
 * these row types, and the table cells are filled from single rows. The numbers start at 0 and the
 * flags at false, so a field that nothing assigns reads as that default.
 */
#pragma once
// The task detail reply: the information rows the server composes, the task's codes and its
// progress steps.

#include "QNBaseModel.h"

#include <QList>
#include <QString>

struct ECTaskDetailKeyValueModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QString key MEMBER key)
    Q_PROPERTY(QString value MEMBER value)
    Q_PROPERTY(QString type MEMBER type)
    Q_PROPERTY(qint64 style MEMBER style)
    Q_PROPERTY(bool showUnderLine MEMBER showUnderLine)

public:
    QString key;
    QString value;
    // "coupon", "customer" and "taskStatus" lead to further pages; any other kind is plain.
    QString type;
    // 1: the row shows an arrow (and a status row is coloured).
    qint64 style = 0;
    bool showUnderLine = false;

    // Compares the fields and the QNBaseModel part; ECTaskRecordTaskDetailModel relies on it to
    // compare its list of rows.
    bool operator==(const ECTaskDetailKeyValueModel &) const = default;
};
Q_DECLARE_METATYPE(ECTaskDetailKeyValueModel)

struct ECTaskRecordTaskDetailModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QList<ECTaskDetailKeyValueModel> detailKeyValues MEMBER detailKeyValues)
    Q_PROPERTY(qint64 bizType MEMBER bizType)
    Q_PROPERTY(qint64 taskType MEMBER taskType)
    Q_PROPERTY(qint64 taskStatus MEMBER taskStatus)
    Q_PROPERTY(qint64 taskResult MEMBER taskResult)
    Q_PROPERTY(qint64 storeId MEMBER storeId)
    Q_PROPERTY(qint64 pid MEMBER pid)
    Q_PROPERTY(qint64 totalMajorNum MEMBER totalMajorNum)
    Q_PROPERTY(qint64 totalMinorNum MEMBER totalMinorNum)
    Q_PROPERTY(QString loginName MEMBER loginName)

public:
    QList<ECTaskDetailKeyValueModel> detailKeyValues;
    qint64 bizType = 0;
    qint64 taskType = 0;
    qint64 taskStatus = 0;
    qint64 taskResult = 0;
    qint64 storeId = 0;
    qint64 pid = 0;
    qint64 totalMajorNum = 0;
    qint64 totalMinorNum = 0;
    QString loginName;

    bool operator==(const ECTaskRecordTaskDetailModel &) const = default;
};
Q_DECLARE_METATYPE(ECTaskRecordTaskDetailModel)

struct ECTaskRecordTaskProgressItemModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(qint64 startTime MEMBER startTime)
    Q_PROPERTY(QString statusDesc MEMBER statusDesc)
    Q_PROPERTY(bool nowStatus MEMBER nowStatus)

public:
    qint64 startTime = 0; // ms since 1970; 0 when not given
    QString statusDesc;
    // Marks the step the task is at: its cell gets a ring and semibold text, the others a filled
    // point and regular text.
    bool nowStatus = false;

    bool operator==(const ECTaskRecordTaskProgressItemModel &) const = default;
};
Q_DECLARE_METATYPE(ECTaskRecordTaskProgressItemModel)

struct ECTaskRecordTaskProgressModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QList<ECTaskRecordTaskProgressItemModel> taskStatusList MEMBER taskStatusList)

public:
    // Order matters once steps are shown: the cell of the first one starts the line and that of
    // the last one ends it.
    QList<ECTaskRecordTaskProgressItemModel> taskStatusList;

    bool operator==(const ECTaskRecordTaskProgressModel &) const = default;
};
Q_DECLARE_METATYPE(ECTaskRecordTaskProgressModel)
