#pragma once
// One tab of the coupon-sending page ("VAVIrezorir.customer.getGuideCouponListTab"): its title and
// its key, which the coupon list request sends back as "tabType". Tabs keep the order of the
// server's array; tabOrder is carried only. Value type; main thread.

#include "QNBaseModel.h"

#include <QMetaType>
#include <QString>

struct ECGuideCouponsTabList : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QString tabName MEMBER tabName)
    Q_PROPERTY(qint64 tabType MEMBER tabType)
    Q_PROPERTY(qint64 tabOrder MEMBER tabOrder)

public:
    QString tabName;
    qint64 tabType = 0;
    qint64 tabOrder = 0;

    bool operator==(const ECGuideCouponsTabList &) const = default;
};

Q_DECLARE_METATYPE(ECGuideCouponsTabList)
