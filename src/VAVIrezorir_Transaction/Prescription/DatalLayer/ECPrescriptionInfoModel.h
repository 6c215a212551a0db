#pragma once
// The prescription of a form ("prescriptionInfo"): its number, issuing institution, time and
// picture (the review page shows the picture). Types and reasons are the server's; the client
// only carries them. A value filled by the model mapper; main thread.

#include "QNBaseModel.h"

#include <QString>

#include <memory>

struct ECPrescriptionInfoModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(qint64 prescriptionType MEMBER prescriptionType)
    Q_PROPERTY(QString prescriptionNo MEMBER prescriptionNo)
    Q_PROPERTY(QString prescriptionOrg MEMBER prescriptionOrg)
    Q_PROPERTY(QString prescriptionTime MEMBER prescriptionTime)
    Q_PROPERTY(QString prescriptionImgUrl MEMBER prescriptionImgUrl)
    Q_PROPERTY(QString reason MEMBER reason)

public:
    qint64 prescriptionType = 0;
    QString prescriptionNo;
    QString prescriptionOrg;
    QString prescriptionTime; // time stamp as text
    QString prescriptionImgUrl;
    QString reason;

    bool operator==(const ECPrescriptionInfoModel &) const = default;
};

using ECPrescriptionInfoModelPtr = std::shared_ptr<ECPrescriptionInfoModel>;
