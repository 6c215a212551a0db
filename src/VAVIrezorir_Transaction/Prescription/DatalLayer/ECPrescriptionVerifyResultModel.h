#pragma once
// The outcome of a form's review ("verifyResult"): who reviewed it, when, and why it was
// refused. Carried as the server sends it. A value filled by the model mapper; main thread.

#include "QNBaseModel.h"

#include <QString>

#include <memory>

struct ECPrescriptionVerifyResultModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QString refuseReason MEMBER refuseReason)
    Q_PROPERTY(QString verifyTime MEMBER verifyTime)
    Q_PROPERTY(QString verifyUserName MEMBER verifyUserName)
    Q_PROPERTY(QString verifyUserId MEMBER verifyUserId)

public:
    QString refuseReason;
    QString verifyTime; // time stamp as text
    QString verifyUserName;
    QString verifyUserId;

    bool operator==(const ECPrescriptionVerifyResultModel &) const = default;
};

using ECPrescriptionVerifyResultModelPtr = std::shared_ptr<ECPrescriptionVerifyResultModel>;
