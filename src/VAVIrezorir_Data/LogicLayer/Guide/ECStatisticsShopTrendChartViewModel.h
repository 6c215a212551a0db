#pragma once
// The lines of a guide performance section's trend chart: asks the server for one kind of trend
// in the fiscal period of the page's filter, for the whole store or for one guide, and keeps the
// answer per kind while the filter stays the value it had when it was handed over. Once the
// filter has changed, every query asks the server. Main thread; blocks run on the main thread,
// at most one of them once per query, and may be empty.

#include "ECStatisticsLinesModel.h"
#include "ECStatisticsStaticGuideFiltrateModel.h"
#include "QNBaseViewModel.h"

#include <QHash>
#include <QList>
#include <QString>

#include <functional>

class ECStatisticsShopTrendChartViewModel : public QNBaseViewModel
{
    Q_OBJECT
public:
    using LinesBlock = std::function<void(const QList<ECStatisticsLineModelPtr> &lines)>;
    using MessageBlock = std::function<void(const QString &message)>;

    static constexpr const char *StoreTrendPath = "ec/guideData/queryGuideStoreDataTrend";
    static constexpr const char *GuideTrendPath = "ec/guideData/queryGuideAchievementTrend";

    Q_INVOKABLE explicit ECStatisticsShopTrendChartViewModel(QObject *parent = nullptr);
    // What lines that cannot be read are told as (the model tells it itself).
    static QString malformedMessage();

    // The page's filter, held: later choices made in that object show through. Also takes the
    // value copy the cache is checked against.
    void setGuideFiltrateModel(const ECStatisticsStaticGuideFiltrateModelPtr &model);
    const ECStatisticsStaticGuideFiltrateModelPtr &guideFiltrateModel() const { return m_guideFiltrateModel; }
    const ECStatisticsStaticGuideFiltrateModelPtr &oldGuideFiltrateModel() const { return m_oldGuideFiltrateModel; }

    // 1 to 4, the calling page's number for the section; other kinds are asked but not kept.
    quint64 trendType = 0;
    // A guide's own trend when not empty; a null text leaves "guiderWid" out of the request.
    QString guiderWid;
    quint64 shopGuideType = 0;

    // The last answers of kinds 1 to 4; null until answered or after the filter changed.
    ECStatisticsLinesModelPtr storePerformanceLinesModel;
    ECStatisticsLinesModelPtr storeServiceLinesModel;
    ECStatisticsLinesModelPtr storeQualityTrendsLinesModel;
    ECStatisticsLinesModelPtr storeunitTrendsLinesModel;

    // The lines of the current kind's cached answer; empty without one.
    QList<ECStatisticsLineModelPtr> linesArray() const;

    // From the cache (0.2 s later) while the filter is unchanged and the kind is answered,
    // else from the server. A failure keeps the caches and hands on the server's message (the
    // request service has shown it as a toast).
    void queryGuideDataTrend(LinesBlock successBlock, MessageBlock errorBlock);

    // The request's parameters for the current fields.
    QVariantMap trendParams() const;

    // Whether two filters are equal by value: the years, cycles and choices with all their data
    // (grid heights are layout, not the period).
    static bool sameFiltrate(const ECStatisticsStaticGuideFiltrateModelPtr &a, const ECStatisticsStaticGuideFiltrateModelPtr &b);
    // A copy of the whole tree, the choices pointing into the copy's own lists.
    static ECStatisticsStaticGuideFiltrateModelPtr copyFiltrate(const ECStatisticsStaticGuideFiltrateModelPtr &model);

private:
    // The period, kind, guide and store setting a query asks for, as one text.
    QString cacheKey() const;
    ECStatisticsLinesModelPtr *cacheOf(quint64 type);
    const ECStatisticsLinesModelPtr *cacheOf(quint64 type) const;

    ECStatisticsStaticGuideFiltrateModelPtr m_guideFiltrateModel;
    ECStatisticsStaticGuideFiltrateModelPtr m_oldGuideFiltrateModel;
    QHash<quint64, QString> m_cacheKeys; // what each kind's cached answer was asked for
};
