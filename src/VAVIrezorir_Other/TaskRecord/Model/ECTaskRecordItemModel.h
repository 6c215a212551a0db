#pragma once
// One page of the task list: the tasks of the page and how many match in all.

#include "ECTaskRecordSubModel.h"

#include <QList>

struct ECTaskRecordItemModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(qint64 totalCount MEMBER totalCount)
    Q_PROPERTY(QList<ECTaskRecordSubModel> pageList MEMBER pageList)

public:
    qint64 totalCount = 0;
    QList<ECTaskRecordSubModel> pageList;

    bool operator==(const ECTaskRecordItemModel &) const = default;
};
