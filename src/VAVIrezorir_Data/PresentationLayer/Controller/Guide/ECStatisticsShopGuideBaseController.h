#pragma once
// Base of the guide performance pages the store data hub hosts as its tab: the hub hands them
// the fiscal period in force (guideFiltrateModel) after every change of the fiscal-period
// filter and calls pageInterVC() when the tab is entered. The page is its table alone: the
// period shows in the hub's title, and the sections carry their own trend buttons, whose lines
// open in the trend chart panel kept here. GUI thread; owned by the hub's paging base.

#include "ECStatisticsStaticGuideFiltrateModel.h"
#include "ECStatisticsLineModel.h"
#include "ECStoreContext.h"
#include "QNBaseViewController.h"

#include <QString>

class ECStatisticsShopTrendChartViewModel;
class ECStatisticsTendencyChartView;

class ECStatisticsShopGuideBaseController : public QNBaseViewController
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit ECStatisticsShopGuideBaseController(QWidget *parent = nullptr);

    const ECStatisticsStaticGuideFiltrateModelPtr &guideFiltrateModel() const { return m_guideFiltrateModel; }
    // The period the page shows; the pages load for it.
    virtual void setGuideFiltrateModel(const ECStatisticsStaticGuideFiltrateModelPtr &model);

    // The store the hosting hub works for: its currency and scene for the figures.
    const ECStoreContext &store() const { return m_store; }
    void setStore(const ECStoreContext &store) { m_store = store; }

    // Reports the analytics element "achievement" on the page "data".
    virtual void pageInterVC();
    // The hub's floating switch has its top edge at `y` in this page (below the page: none):
    // a page that scrolls keeps room under its last figure to scroll it out from under the switch.
    virtual void setFloatingCoverTop(int y) { Q_UNUSED(y); }

    // "2026财年/12月"; "" without a chosen fiscal year.
    static QString periodText(const ECStatisticsStaticGuideFiltrateModelPtr &model);

    // Made with the first filter handed over, again when another filter object comes.
    ECStatisticsShopTrendChartViewModel *trendViewModel() const { return m_trendViewModel; }
    // The trend chart panel; null until first opened, then kept.
    ECStatisticsTendencyChartView *tendencyChartView() const { return m_tendencyChartView; }
    // Opens the trend chart panel with `lines` under `sectionTitle`.
    void showGuideStoreDataTrend(const QList<ECStatisticsLineModelPtr> &lines, const QString &sectionTitle);

private:
    ECStatisticsStaticGuideFiltrateModelPtr m_guideFiltrateModel;
    ECStoreContext m_store;
    ECStatisticsShopTrendChartViewModel *m_trendViewModel = nullptr;
    ECStatisticsTendencyChartView *m_tendencyChartView = nullptr;
};
