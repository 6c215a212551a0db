#pragma once
// The task types the filter offers: the reply of the task-type request and one chip each.

#include "QNBaseModel.h"

#include <QList>
#include <QString>

struct ECTaskRecordFilterItemModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(qint64 taskType MEMBER taskType)
    Q_PROPERTY(QString taskTypeName MEMBER taskTypeName)

public:
    qint64 taskType = 0;
    QString taskTypeName;
    // Chip selected on the page; never part of the reply.
    bool isSeleter = false;

    bool operator==(const ECTaskRecordFilterItemModel &) const = default;
};
Q_DECLARE_METATYPE(ECTaskRecordFilterItemModel)

struct ECTaskRecordFilterModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QList<ECTaskRecordFilterItemModel> taskTypeVoList MEMBER taskTypeVoList)

public:
    QList<ECTaskRecordFilterItemModel> taskTypeVoList;

    bool operator==(const ECTaskRecordFilterModel &) const = default;
};
Q_DECLARE_METATYPE(ECTaskRecordFilterModel)
