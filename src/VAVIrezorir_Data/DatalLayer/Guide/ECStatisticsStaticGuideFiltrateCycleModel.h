#pragma once
// A season or month of a fiscal year: a chip of the fiscal-period sheet. Main thread.

#include "QNBaseModel.h"

#include <QJsonValue>
#include <QString>

#include <memory>

struct ECStatisticsStaticGuideFiltrateCycleModel;
using ECStatisticsStaticGuideFiltrateCycleModelPtr = std::shared_ptr<ECStatisticsStaticGuideFiltrateCycleModel>;

struct ECStatisticsStaticGuideFiltrateCycleModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QString cycleId MEMBER cycleId)
    Q_PROPERTY(QString cycleName MEMBER cycleName)
    Q_PROPERTY(bool isCanClick MEMBER isCanClick)
    Q_PROPERTY(bool isSelect MEMBER isSelect)
    Q_PROPERTY(QString beginDate MEMBER beginDate)
    Q_PROPERTY(QString endDate MEMBER endDate)

public:
    QString cycleId; // sent in requests
    QString cycleName;
    bool isCanClick = false;
    bool isSelect = false; // the server's mark; not the choice
    QString beginDate; // first and last day, sent as they come
    QString endDate;

    bool operator==(const ECStatisticsStaticGuideFiltrateCycleModel &) const = default;
    // By value; two nulls are the same, a null and a cycle are not.
    static bool same(const ECStatisticsStaticGuideFiltrateCycleModelPtr &a, const ECStatisticsStaticGuideFiltrateCycleModelPtr &b)
    {
        return a == b || (a && b && *a == *b);
    }

    // Never null; anything but an object gives an empty cycle.
    static ECStatisticsStaticGuideFiltrateCycleModelPtr modelWithJson(const QJsonValue &json);
};
