#include "ECStatisticsShopGuideBaseController.h"

#include "ECCollectionDataViewModel.h"
#include "ECDataStyle.h"
#include "ECStatisticsSectionHeader.h"
#include "QNString.h"

#include <QLabel>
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
    m_header->show();
    m_periodLabel = new QLabel(this);
    m_periodLabel->setObjectName(QStringLiteral("periodLabel"));
    m_periodLabel->setFont(ECDataStyle::systemFont(14));
    ECDataStyle::setTextColor(m_periodLabel, ECDataStyle::theme("kMain_three"));
    m_periodLabel->show();
    refreshPeriod();
}

void ECStatisticsShopGuideBaseController::resizeEvent(QResizeEvent *event)
{
    QNBaseViewController::resizeEvent(event);
    if (m_header)
        m_header->setGeometry(0, 0, width(), ECDataStyle::kSectionHeaderHeight);
    if (m_periodLabel)
        m_periodLabel->setGeometry(ECDataStyle::kSectionTitleLeft, ECDataStyle::kSectionHeaderHeight + kShopGuidePeriodTop,
                                   width() - 2 * ECDataStyle::kSectionTitleLeft, kShopGuidePeriodHeight);
}

QString ECStatisticsShopGuideBaseController::performanceTitle() const
{
    return QStringLiteral("业绩");
}

void ECStatisticsShopGuideBaseController::setGuideFiltrateModel(const ECStatisticsStaticGuideFiltrateModelPtr &model)
{
    m_guideFiltrateModel = model;
    refreshPeriod();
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
