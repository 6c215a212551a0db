#pragma once
// Base of the guide performance pages the store data hub hosts as its tab: the hub hands them
// the fiscal period in force (guideFiltrateModel) after every change of the fiscal-period
// filter and calls pageInterVC() when the tab is entered. This is the least the hub's tab needs:
// the period in force under a section header; the performance figures are the guide
// performance module's. GUI thread; owned by the hub's paging base.

#include "ECStatisticsStaticGuideFiltrateModel.h"
#include "QNBaseViewController.h"

#include <QString>

class ECStatisticsSectionHeader;
class QLabel;

class ECStatisticsShopGuideBaseController : public QNBaseViewController
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit ECStatisticsShopGuideBaseController(QWidget *parent = nullptr);

    const ECStatisticsStaticGuideFiltrateModelPtr &guideFiltrateModel() const { return m_guideFiltrateModel; }
    // Shows the period it holds ("财年/季或月", or that there is none).
    void setGuideFiltrateModel(const ECStatisticsStaticGuideFiltrateModelPtr &model);

    // Reports the analytics element "achievement" on the page "data".
    virtual void pageInterVC();

    // "2026财年/12月"; "" without a chosen fiscal year.
    static QString periodText(const ECStatisticsStaticGuideFiltrateModelPtr &model);

    ECStatisticsSectionHeader *sectionHeader() const { return m_header; }
    QLabel *periodLabel() const { return m_periodLabel; }

protected:
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent *event) override;
    // The section's title: whose performance this page shows.
    virtual QString performanceTitle() const;

private:
    void refreshPeriod();

    ECStatisticsStaticGuideFiltrateModelPtr m_guideFiltrateModel;
    ECStatisticsSectionHeader *m_header = nullptr;
    QLabel *m_periodLabel = nullptr;
};
