#include "ECActivityPreheatingView.h"

#include "ECActivityPreheatCountdownView.h"
#include "ECActivityPreheatingRulesView.h"
#include "ECRankingViewStyle.h"
#include "PZIphoneAdaptation.h"

ECActivityPreheatingView::ECActivityPreheatingView(QWidget *parent) : QWidget(parent)
{
    using namespace ECRankingViewStyle;
    plate(this, hex(kPreheatBackground));
    m_timeBgView = new ECActivityPreheatCountdownView(this);
    plate(m_timeBgView, Qt::white, 10);
    m_contentBgView = new ECActivityPreheatingRulesView(this);
    plate(m_contentBgView, Qt::white, 10);
    layoutCards();
}

ECActivityPreheatingView::~ECActivityPreheatingView() = default;

void ECActivityPreheatingView::setDetailModel(const ECActivityDetailModelPtr &detailModel)
{
    m_detailModel = detailModel;
    if (!detailModel) {
        m_contentBgView->setContentStr(QString());
        return;
    }
    m_timeBgView->setActivityStartTime(detailModel->startDate);
    m_contentBgView->setContentStr(detailModel->ruleDesc);
}

void ECActivityPreheatingView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layoutCards();
}

void ECActivityPreheatingView::layoutCards()
{
    const int cardWidth = qMax(0, width() - 20);
    m_timeBgView->setGeometry(10, 0, cardWidth, 80);
    const int bottom = PZIphoneAdaptation::isIPhoneX() ? 16 + 34 : 16;
    const int top = 80 + 10;
    m_contentBgView->setGeometry(10, top, cardWidth, qMax(0, height() - bottom - top));
}

#include "moc_ECActivityPreheatingView.cpp"
