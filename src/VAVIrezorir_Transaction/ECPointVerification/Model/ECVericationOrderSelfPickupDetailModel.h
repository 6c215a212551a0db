#pragma once
// The pickup part of a pickup customer's order's delivery detail: where and when the parcel is
// collected and by whom. Filled by the model mapper; a value; any thread.

#include "QNBaseModel.h"

#include <QMetaType>
#include <QString>

#include <memory>

struct ECVericationOrderSelfPickupDetailModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QString selfPickupSiteAddress MEMBER selfPickupSiteAddress)
    Q_PROPERTY(QString selfPickupSiteName MEMBER selfPickupSiteName)
    Q_PROPERTY(QString selfPickupMobile MEMBER selfPickupMobile)
    Q_PROPERTY(QString selfPickupTime MEMBER selfPickupTime)
    Q_PROPERTY(QString selfPickupUser MEMBER selfPickupUser)

public:
    QString selfPickupSiteAddress;
    QString selfPickupSiteName;
    QString selfPickupMobile;
    QString selfPickupTime;
    QString selfPickupUser;

    bool operator==(const ECVericationOrderSelfPickupDetailModel &) const = default;
};

using ECVericationOrderSelfPickupDetailModelPtr = std::shared_ptr<ECVericationOrderSelfPickupDetailModel>;
Q_DECLARE_METATYPE(ECVericationOrderSelfPickupDetailModel)
