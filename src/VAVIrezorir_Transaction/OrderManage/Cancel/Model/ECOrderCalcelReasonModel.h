#pragma once
// One cancel reason as the server lists it: its id (sent back as "cancelReasonId") and wording
// (shown, and sent back as "cancelReason"; the server may send none). A value shared by the
// reason list and the cancel page that chose it; main thread.

#include "QNBaseModel.h"

#include <QString>

#include <memory>

struct ECOrderCalcelReasonModel : QNBaseModel
{
    Q_GADGET
    Q_CLASSINFO("qn.key.ID", "id")
    Q_PROPERTY(QString ID MEMBER ID)
    Q_PROPERTY(QString reason MEMBER reason)

public:
    QString ID;
    QString reason;

    bool operator==(const ECOrderCalcelReasonModel &) const = default;
};

using ECOrderCalcelReasonModelPtr = std::shared_ptr<ECOrderCalcelReasonModel>;
