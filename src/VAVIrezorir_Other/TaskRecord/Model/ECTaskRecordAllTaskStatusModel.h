#pragma once
// The status request's answer: the statuses in server order.

#include "ECTaskRecordStatusItemModel.h"

struct ECTaskRecordAllTaskStatusModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QList<ECTaskRecordStatusItemModel> statusList MEMBER statusList)

public:
    QList<ECTaskRecordStatusItemModel> statusList;

    bool operator==(const ECTaskRecordAllTaskStatusModel &) const = default;
};
