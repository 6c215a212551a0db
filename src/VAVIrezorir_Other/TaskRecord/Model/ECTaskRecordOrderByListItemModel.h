#pragma once
// One element of a task-list request's sort order.

#include "QNBaseModel.h"

#include <QString>

struct ECTaskRecordOrderByListItemModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QString field MEMBER field)
    Q_PROPERTY(QString sort MEMBER sort)

public:
    QString field;
    QString sort;

    bool operator==(const ECTaskRecordOrderByListItemModel &) const = default;
};
Q_DECLARE_METATYPE(ECTaskRecordOrderByListItemModel)
