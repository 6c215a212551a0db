#pragma once
// Base of the guide performance pages the store data hub hosts as its tab: the hub hands them
// the fiscal period in force (guideFiltrateModel) after every change of the fiscal-period
// filter and calls pageInterVC() when the tab is entered. This is the least the hub's tab needs:
// the period in force under a section header; the performance figures are the guide
// performance module's. The header's trend button opens the section's trend chart for the
// period in force. GUI thread; owned by the hub's paging base.

#include "ECStatisticsStaticGuideFiltrateModel.h"
#include "ECStatisticsLineModel.h"
#include "ECStoreContext.h"
#include "QNBaseViewController.h"
#include "QNLatestRequest.h"

#include <QString>

class ECStatisticsSectionHeader;
class ECStatisticsShopTrendChartViewModel;
class ECStatisticsTendencyChartView;
class QLabel;

class ECStatisticsShopGuideBaseController : public QNBaseViewController
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit ECStatisticsShopGuideBaseController(QWidget *parent = nullptr);

    const ECStatisticsStaticGuideFiltrateModelPtr &guideFiltrateModel() const { return m_guideFiltrateModel; }
    // Shows the period it holds ("财年/季或月", or that there is none); the pages load for it.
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

    ECStatisticsSectionHeader *sectionHeader() const { return m_header; }
    QLabel *periodLabel() const { return m_periodLabel; }

    // Made with the first filter handed over, again when another filter object comes.
    ECStatisticsShopTrendChartViewModel *trendViewModel() const { return m_trendViewModel; }
    // The trend chart panel; null until first opened, then kept.
    ECStatisticsTendencyChartView *tendencyChartView() const { return m_tendencyChartView; }
    // The trend button's action: asks for the section's trend kind 1 and opens the panel with
    // the lines and the section's title; a failure opens nothing (the toast shows the message).
    void loadGuideDataTrend();
    // Opens the trend chart panel with `lines` under `sectionTitle`.
    void showGuideStoreDataTrend(const QList<ECStatisticsLineModelPtr> &lines, const QString &sectionTitle);

protected:
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent *event) override;
    // The section's title: whose performance this page shows.
    virtual QString performanceTitle() const;
    // Whose trend the section shows: null for the store's, the guide's id for a guide's own.
    virtual QString trendGuiderWid() const;
    // For a page that shows its period in its navigation title and has trend buttons of its
    // own: the section header and the period line are not shown. After viewDidLoad.
    void hidePeriodHeader();

private:
    void layoutParts();
    void refreshPeriod();

    ECStatisticsStaticGuideFiltrateModelPtr m_guideFiltrateModel;
    ECStoreContext m_store;
    ECStatisticsSectionHeader *m_header = nullptr;
    QLabel *m_periodLabel = nullptr;
    ECStatisticsShopTrendChartViewModel *m_trendViewModel = nullptr;
    ECStatisticsTendencyChartView *m_tendencyChartView = nullptr;
    QNLatestRequest m_trendQueryRequests;
    QNLatestRequest m_trendFilterRequests;
};
