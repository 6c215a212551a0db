#pragma once
// One receipt extension of an order as the server lists it: when it was made and what was done.
// Setting the time stamp (seconds, or milliseconds past 10 digits) also writes its display text
// "yyyy.MM.dd 星期X" followed directly by "HH:mm:ss". A value filled by the model mapper.

#include "QNBaseModel.h"

#include <QString>

struct ECExtendTrackingListModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(double operationTime READ getOperationTime WRITE setOperationTime)
    Q_PROPERTY(QString operationContext MEMBER operationContext)
    Q_PROPERTY(QString time MEMBER time)

public:
    double operationTime = 0;
    QString operationContext;
    QString time;

    double getOperationTime() const { return operationTime; }
    void setOperationTime(double stamp);

    bool operator==(const ECExtendTrackingListModel &) const = default;
};
