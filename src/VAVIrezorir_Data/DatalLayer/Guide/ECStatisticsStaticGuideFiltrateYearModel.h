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
    Q_PROPERTY(bool isSelect MEMBER isSelect)
    Q_PROPERTY(QString yearBeginDate MEMBER yearBeginDate)
    Q_PROPERTY(QString yearEndDate MEMBER yearEndDate)

public:
    QString fiscalYear;
    bool isCanClick = false;
    qint64 cycleType = 0; // season or month, sent in requests as a number
    bool isSelect = false; // the server's mark; not the choice
    QString yearBeginDate;
    QString yearEndDate;
    QList<ECStatisticsStaticGuideFiltrateCycleModelPtr> cycleDetailVoList;
    ECStatisticsStaticGuideFiltrateCycleModelPtr selectCycleModel;

    // Equal when every field is, the cycles and the chosen one compared by value: a deep copy
    // of a period names the same year and cycle as the list it was copied from.
    bool operator==(const ECStatisticsStaticGuideFiltrateYearModel &other) const;
    static bool same(const ECStatisticsStaticGuideFiltrateYearModelPtr &a, const ECStatisticsStaticGuideFiltrateYearModelPtr &b);

    // The cycle of that name, or null.
    ECStatisticsStaticGuideFiltrateCycleModelPtr cycleNamed(const QString &cycleName) const;

    // Never null; anything but an object gives an empty year. Cycles that are no objects are
    // skipped; no cycle is chosen. The cycle grid's height is set.
    static ECStatisticsStaticGuideFiltrateYearModelPtr modelWithJson(const QJsonValue &json);
};
