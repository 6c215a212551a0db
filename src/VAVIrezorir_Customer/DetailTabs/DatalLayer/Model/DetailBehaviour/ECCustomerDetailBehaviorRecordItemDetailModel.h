#pragma once
// One step of a visit ("ZODud.Customer.GetRecordDetailBySession", an entry of `records`): what
// the customer did and when. The sheet that shows it stores the measured row height in the
// inherited cellHeight. Value type; main thread.

#include "QNBaseModel.h"

#include <QString>

struct ECCustomerDetailBehaviorRecordItemDetailModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QString content MEMBER content)
    Q_PROPERTY(double timestamp MEMBER timestamp)
    Q_PROPERTY(QString showTime READ showTime)

public:
    QString content;
    double timestamp = 0; // seconds, or milliseconds with 11 or more digits

    // "" for a stamp of 0, else the clock time "HH:mm:ss".
    QString showTime() const;

    bool operator==(const ECCustomerDetailBehaviorRecordItemDetailModel &) const = default;
};
