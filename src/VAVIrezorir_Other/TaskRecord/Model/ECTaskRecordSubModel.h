#pragma once
// One background task as the list shows it.

#include "QNBaseModel.h"

#include <QString>

struct ECTaskRecordSubModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(qint64 taskId MEMBER taskId)
    Q_PROPERTY(qint64 taskType MEMBER taskType)
    Q_PROPERTY(qint64 taskStatus MEMBER taskStatus)
    Q_PROPERTY(qint64 taskResult MEMBER taskResult)
    Q_PROPERTY(qint64 createTime MEMBER createTime)
    Q_PROPERTY(QString loginName MEMBER loginName)
    Q_PROPERTY(QString accountName MEMBER accountName)
    Q_PROPERTY(QString bizTypeDesc MEMBER bizTypeDesc)
    Q_PROPERTY(QString taskTypeDesc MEMBER taskTypeDesc)
    Q_PROPERTY(QString message MEMBER message)

public:
    qint64 taskId = 0;
    qint64 taskType = 0;
    qint64 taskStatus = 0;
    qint64 taskResult = 0;
    qint64 createTime = 0; // ms since 1970
    QString loginName;
    QString accountName;
    QString bizTypeDesc;
    QString taskTypeDesc;
    QString message;

    // Ended with failed sends: status 2 with result 1 or 2.
    bool isFailureStyle() const { return taskStatus == 2 && (taskResult == 1 || taskResult == 2); }

    bool operator==(const ECTaskRecordSubModel &) const = default;
};
Q_DECLARE_METATYPE(ECTaskRecordSubModel)
