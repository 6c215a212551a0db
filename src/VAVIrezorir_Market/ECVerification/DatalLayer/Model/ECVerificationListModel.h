#pragma once
// One page of the verification history: the number of verifications on the server and this
// page's records, newest first. Mapped by QNModelMapper; a value type; any thread.

#include "ECVerificationListSubModel.h"

#include <QList>

struct ECVerificationListModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(qint32 totalCount MEMBER totalCount)
    Q_PROPERTY(QList<ECVerificationListSubModel> pageList MEMBER pageList)

public:
    qint32 totalCount = 0;
    QList<ECVerificationListSubModel> pageList;

    bool operator==(const ECVerificationListModel &) const = default;
};
