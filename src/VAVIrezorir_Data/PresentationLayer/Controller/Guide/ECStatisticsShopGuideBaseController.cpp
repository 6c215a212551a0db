#include "ECStatisticsShopGuideBaseController.h"

#include "ECCollectionDataViewModel.h"
#include "ECDataStyle.h"
#include "ECStatisticsSectionHeader.h"
#include "ECStatisticsShopTrendChartViewModel.h"
#include "ECStatisticsTendencyChartView.h"
#include "QNString.h"

#include <QLabel>
#include <QPointer>
#include <QResizeEvent>

namespace {
constexpr int kShopGuidePeriodTop = 10;
constexpr int kShopGuidePeriodHeight = 40;
} // namespace

ECStatisticsShopGuideBaseController::ECStatisticsShopGuideBaseController(QWidget *parent) : QNBaseViewController(parent)
{
}

void ECStatisticsShopGuideBaseController::viewDidLoad()
{
    QNBaseViewController::viewDidLoad();
    m_header = new ECStatisticsSectionHeader(QRect(0, 0, width(), ECDataStyle::kSectionHeaderHeight), this);
    m_header->setTitle(performanceTitle());
    m_header->setShowTendencyChart(true);
    QPointer<ECStatisticsShopGuideBaseController> self(this);
    m_header->callback = [self](QNButton *, int tag, qint64) {
        if (self && tag == ECStatisticsSectionHeader::kTendencyButtonTag)
            self->loadGuideDataTrend();
    };
    m_header->show();
    m_periodLabel = new QLabel(this);
    m_periodLabel->setObjectName(QStringLiteral("periodLabel"));
    m_periodLabel->setFont(ECDataStyle::systemFont(14));
    ECDataStyle::setTextColor(m_periodLabel, ECDataStyle::theme("kMain_three"));
    m_periodLabel->show();
    // The hub may have sized the page before it loaded: no resize follows then.
    layoutParts();
    refreshPeriod();
}

void ECStatisticsShopGuideBaseController::resizeEvent(QResizeEvent *event)
{
    QNBaseViewController::resizeEvent(event);
    layoutParts();
}

void ECStatisticsShopGuideBaseController::layoutParts()
{
    if (m_header)
        m_header->setGeometry(0, 0, width(), ECDataStyle::kSectionHeaderHeight);
    if (m_periodLabel)
        m_periodLabel->setGeometry(ECDataStyle::kSectionTitleLeft, ECDataStyle::kSectionHeaderHeight + kShopGuidePeriodTop,
                                   width() - 2 * ECDataStyle::kSectionTitleLeft, kShopGuidePeriodHeight);
}

void ECStatisticsShopGuideBaseController::hidePeriodHeader()
{
    if (m_header)
        m_header->hide();
    if (m_periodLabel)
        m_periodLabel->hide();
}

QString ECStatisticsShopGuideBaseController::performanceTitle() const
{
    return QStringLiteral("业绩");
}

QString ECStatisticsShopGuideBaseController::trendGuiderWid() const
{
    return QString();
}

void ECStatisticsShopGuideBaseController::setGuideFiltrateModel(const ECStatisticsStaticGuideFiltrateModelPtr &model)
{
    // The sheet changes the filter in place; another object is another filter, whose trends
    // the kept answers are not.
    if (model != m_guideFiltrateModel || !m_trendViewModel) {
        delete m_trendViewModel;
        m_trendViewModel = QNBaseViewModel::viewModelWithVC<ECStatisticsShopTrendChartViewModel>(this).release();
        m_trendViewModel->setParent(this);
        m_trendViewModel->setGuideFiltrateModel(model);
        m_trendFilterRequests.drop();
    }
    m_guideFiltrateModel = model;
    refreshPeriod();
}

void ECStatisticsShopGuideBaseController::loadGuideDataTrend()
{
    if (!m_trendViewModel)
        setGuideFiltrateModel(m_guideFiltrateModel);
    m_trendViewModel->trendType = 1;
    m_trendViewModel->guiderWid = trendGuiderWid();
    const QNLatestRequest::Ticket query = m_trendQueryRequests.next();
    const QNLatestRequest::Ticket epoch = m_trendFilterRequests.current();
    showLoading();
    QPointer<ECStatisticsShopGuideBaseController> self(this);
    m_trendViewModel->queryGuideDataTrend(
        [self, query, epoch](const QList<ECStatisticsLineModelPtr> &lines) {
            // Only the latest tap's answer counts, and only for the period it was asked for.
            if (!self || !query.isLatest())
                return;
            self->hideLoading();
            if (!epoch.isLatest())
                return;
            self->showGuideStoreDataTrend(lines, self->performanceTitle());
        },
        [self, query](const QString &) {
            if (self && query.isLatest())
                self->hideLoading();
        });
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
    const ECStatisticsStaticGuideFiltrateCycleModelPtr &cycle = model->selectYearModel->selectCycleModel;
    return QStringLiteral("%1/%2").arg(model->selectYearModel->fiscalYear, cycle ? cycle->cycleName : QString());
}

void ECStatisticsShopGuideBaseController::refreshPeriod()
{
    if (!m_periodLabel)
        return;
    const QString period = periodText(m_guideFiltrateModel);
    m_periodLabel->setText(period.isEmpty() ? QStringLiteral("暂无财年数据") : QStringLiteral("统计周期：%1").arg(period));
}

#include "moc_ECStatisticsShopGuideBaseController.cpp"
