#pragma once
// One task status the server reports: the code sent back in list requests and the tab title.

#include "QNBaseModel.h"

#include <QList>
#include <QString>

struct ECTaskRecordStatusItemModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(int status MEMBER status)
    Q_PROPERTY(QString statusString MEMBER statusString)

public:
    int status = 0;
    QString statusString;

    bool operator==(const ECTaskRecordStatusItemModel &) const = default;
};
Q_DECLARE_METATYPE(ECTaskRecordStatusItemModel)
