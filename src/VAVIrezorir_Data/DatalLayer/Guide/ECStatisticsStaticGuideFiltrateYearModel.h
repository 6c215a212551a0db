#pragma once
// A fiscal year of the guide performance filter, its seasons and months, and the one chosen
// among them (always one of cycleDetailVoList's objects, or none). Main thread.

#include "ECStatisticsStaticGuideFiltrateCycleModel.h"
#include "QNBaseModel.h"

#include <QJsonValue>
#include <QList>
#include <QString>

#include <memory>

struct ECStatisticsStaticGuideFiltrateYearModel;
using ECStatisticsStaticGuideFiltrateYearModelPtr = std::shared_ptr<ECStatisticsStaticGuideFiltrateYearModel>;

struct ECStatisticsStaticGuideFiltrateYearModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QString fiscalYear MEMBER fiscalYear)
    Q_PROPERTY(bool isCanClick MEMBER isCanClick)
    Q_PROPERTY(qint64 cycleType MEMBER cycleType)

public:
    QString fiscalYear;
    bool isCanClick = false;
    qint64 cycleType = 0; // season or month, sent in requests as a number
    QList<ECStatisticsStaticGuideFiltrateCycleModelPtr> cycleDetailVoList;
    ECStatisticsStaticGuideFiltrateCycleModelPtr selectCycleModel;

    // The cycle of that name, or null.
    ECStatisticsStaticGuideFiltrateCycleModelPtr cycleNamed(const QString &cycleName) const;

    // Never null; anything but an object gives an empty year. Cycles that are no objects are
    // skipped; no cycle is chosen.
    static ECStatisticsStaticGuideFiltrateYearModelPtr modelWithJson(const QJsonValue &json);
};
