/*
 * Ties a guide page to the fiscal-period filter in force and opens trend lines in a chart panel.
 * The trend view model lives as long as the same filter object stays: edits made inside that
 * object keep it, while setGuideFiltrateModel() with a different object replaces it. The panel is
 * made on first use and refilled afterwards.
 */
#include "ECStatisticsShopGuideBaseController.h"

#include "ECCollectionDataViewModel.h"
#include "ECStatisticsShopTrendChartViewModel.h"
#include "ECStatisticsTendencyChartView.h"
#include "QNString.h"

ECStatisticsShopGuideBaseController::ECStatisticsShopGuideBaseController(QWidget *parent) : QNBaseViewController(parent)
{
}

void ECStatisticsShopGuideBaseController::setGuideFiltrateModel(const ECStatisticsStaticGuideFiltrateModelPtr &model)
{
    // The sheet changes the filter in place; another object is another filter, whose trends
    // the kept answers are not.
    if (model != m_guideFiltrateModel || !m_trendViewModel) {
        // Pointers taken earlier from trendViewModel() dangle after this, so callers fetch it
        // again once another filter object is set. On the first call the pointer is null and the
        // delete does nothing.
        delete m_trendViewModel;
        m_trendViewModel = QNBaseViewModel::viewModelWithVC<ECStatisticsShopTrendChartViewModel>(this).release();
        m_trendViewModel->setParent(this);
        m_trendViewModel->setGuideFiltrateModel(model);
    }
    m_guideFiltrateModel = model;
}

void ECStatisticsShopGuideBaseController::showGuideStoreDataTrend(const QList<ECStatisticsLineModelPtr> &lines,
                                                                  const QString &sectionTitle)
{
    if (!m_tendencyChartView)
        m_tendencyChartView = new ECStatisticsTendencyChartView(this);
    m_tendencyChartView->setLines(lines);
    m_tendencyChartView->show();
    m_tendencyChartView->setSectionTitle(sectionTitle);
}

void ECStatisticsShopGuideBaseController::pageInterVC()
{
    ECCollectionDataViewModel::dotECommerceTypeTapActionWithPagename(QStringLiteral("data"), QStringLiteral("achievement"),
                                                                    QVariantMap());
}

QString ECStatisticsShopGuideBaseController::periodText(const ECStatisticsStaticGuideFiltrateModelPtr &model)
{
    if (!model || !model->selectYearModel || QNString::isEmpty(model->selectYearModel->fiscalYear))
        return QString();
    // A year whose cycle is not chosen still gives a text: fiscalYear "2026财年" without a cycle
    // becomes "2026财年/".
    const ECStatisticsStaticGuideFiltrateCycleModelPtr &cycle = model->selectYearModel->selectCycleModel;
    return QStringLiteral("%1/%2").arg(model->selectYearModel->fiscalYear, cycle ? cycle->cycleName : QString());
}

#include "moc_ECStatisticsShopGuideBaseController.cpp"
