/*
 * Stacks a banner, a ranking switch and a period bar, and keeps the header's total height in step
 * with what is shown. A new detail model selects its first ranking, fills the tabs, banner and
 * rule text, and ends in reloadCalendarView; a tab tap changes the ranking and ends there too.
 * That method asks the bar for its height, lays the header out and then reports the new height
 * through a callback. Period choices travel up from the bar through another callback, with the
 * activity id added.
 */
#include "ECActivityHeaderView.h"

#include "QNRoundedBox.h"

#include "ECActivityCalendarView.h"
#include "ECActivityChangeTypeView.h"
#include "ECActivityDetailStyle.h"
#include "ECActivityRuleViewController.h"
#include "PZImageView.h"
#include "UIImageView_QNExtension.h"
#include "UIScreen_PZ.h"

#include <QFontMetrics>
#include <QPushButton>

namespace S = ECActivityDetailStyle;

ECActivityHeaderView::ECActivityHeaderView(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("activityHeaderView"));
    subViewInit();
}

ECActivityHeaderView::~ECActivityHeaderView()
{
    // The pop-up is created without a parent, so the header deletes it unless something has since
    // adopted it. The weak pointer is null if it was never made or is already gone.
    if (m_activityRuleVC && !m_activityRuleVC->parent())
        delete m_activityRuleVC.data();
}

void ECActivityHeaderView::subViewInit()
{
    S::setBackground(this, S::hex(S::kPageBackground));
    m_headerImgView = new PZImageView(this);
    m_headerImgView->setObjectName(QStringLiteral("activityBanner"));
    m_headerImgView->setContentMode(PZImageView::ContentMode::ScaleAspectFill);
    m_typesView = new ECActivityChangeTypeView(this);
    m_typesView->hide();
    m_calendarView = new ECActivityCalendarView(this);
    m_calendarView->hide();
    m_activityRuleBtn = new QPushButton(QStringLiteral("活\n动\n规\n则"), this);
    m_activityRuleBtn->setObjectName(QStringLiteral("activityRuleButton"));
    m_activityRuleBtn->setFont(S::systemFont(12));
    QColor back(Qt::white);
    back.setAlphaF(0.8);
    // The colour is written with its alpha part, since the plain name would drop the 0.8 opacity.
    m_activityRuleBtn->setStyleSheet(
        QStringLiteral("QPushButton { color: %1; background: %2; border: none;"
                       " border-top-left-radius: 8px; border-bottom-left-radius: 8px; padding: 0; }")
            .arg(S::theme(S::kMainTwoId).name(), back.name(QColor::HexArgb)));
    // The tab runs on past the screen's right edge: no border and no corners there.
    QNRoundedBox::apply(m_activityRuleBtn, {8, QColor(), 0.5, S::hex(S::kRuleBorder), false, Qt::RightEdge});
    connect(m_activityRuleBtn, &QPushButton::clicked, this, [this] { showRuleBtnAction(); });

    // The blocks below are stored in other objects, so they hold the header weakly and do nothing
    // once it is gone.
    QPointer<ECActivityHeaderView> self(this);
    m_typesView->activityChangeTypeBlock = [self](qint64 index) {
        if (!self || !self->m_detailModel)
            return;
        const auto &list = self->m_detailModel->rankConfigList;
        // The index comes from the tabs while the list comes from the current model, so it is
        // checked before use.
        if (index < 0 || index >= list.size())
            return;
        self->m_rankConfigModel = list.at(index);
        self->reloadCalendarView();
    };
    m_calendarView->callBackCycleActivityIdBlock = [self](qint64 cycleActivityId, int status) {
        if (!self || !self->callBackCycleInfoBlock)
            return;
        self->callBackCycleInfoBlock(self->m_detailModel ? self->m_detailModel->activityId : 0, cycleActivityId, status);
    };
    resize(int(UIScreen_PZ::width()), int(bannerHeight()));
    layoutHeader();
}

double ECActivityHeaderView::bannerHeight() const
{
    // A 375-wide screen gives a banner 225 high.
    return UIScreen_PZ::width() * 3 / 5;
}

double ECActivityHeaderView::headerHeight() const
{
    // The two lower parts count only with what they add below the part above, because each
    // overlaps it by 15. With tabs and a bar of 55 on a 375-wide screen: 225 + 45 + 40 = 310.
    return bannerHeight() + m_typesHeight + m_calendarHeight;
}

ECActivityRuleViewController *ECActivityHeaderView::activityRuleVC()
{
    if (!m_activityRuleVC)
        m_activityRuleVC = new ECActivityRuleViewController;
    return m_activityRuleVC;
}

void ECActivityHeaderView::setDetailModel(const ECActivityDetailModelPtr &detailModel)
{
    // A null model is replaced by an empty one, so the reads below need no further checks.
    m_detailModel = detailModel ? detailModel : std::make_shared<ECActivityDetailModel>();
    m_activityRuleBtn->setVisible(m_detailModel->status != 2);
    const auto &list = m_detailModel->rankConfigList;
    // Each new model goes back to its first ranking; a list without entries gives a default one.
    m_rankConfigModel = list.isEmpty() ? ECActivityRankConfigModel() : list.first();
    if (list.size() < 2) {
        m_typesView->hide();
        m_typesHeight = 0;
    } else {
        QStringList titles;
        for (const auto &ranking : list)
            titles.append(ranking.rankTypeDesc);
        m_typesView->setTitleArr(titles);
        // Shown before reloadCalendarView runs, because layoutHeader gives the tabs room only when
        // they are not hidden.
        m_typesView->show();
        m_typesHeight = S::kTypesHeight;
    }
    UIImageView_QNExtension::qn_setImageWithURLString(m_headerImgView, m_detailModel->imgUrl,
                                                      UIImageView_QNExtension::defaultPlaceholder());
    activityRuleVC()->setContentStr(m_detailModel->ruleDesc);
    // Comes last, since the height it reports depends on the ranking and the tab height set above.
    reloadCalendarView();
}

void ECActivityHeaderView::reloadCalendarView()
{
    const int status = m_detailModel ? m_detailModel->status : 0;
    double height = m_calendarView->setRankConfigModel(m_rankConfigModel, status);
    // In preheat the preheat area covers everything under the banner: no bar.
    if (status == 2)
        height = 0;
    // The full height is kept for placing the bar; the header's height takes 15 less, the part
    // hidden by the overlap. A bar of 55 adds 40.
    m_calendarBarHeight = height;
    m_calendarHeight = height > 0 ? height - 15 : 0;
    m_calendarView->setVisible(height > 0);
    // The layout is finished before the height is reported, so the receiver finds the child views
    // already in place.
    layoutHeader();
    if (callBackCycleHeaderHeightBlock)
        callBackCycleHeaderHeightBlock(headerHeight());
}

void ECActivityHeaderView::showRuleBtnAction()
{
    activityRuleVC()->show();
}

void ECActivityHeaderView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layoutHeader();
}

void ECActivityHeaderView::layoutHeader()
{
    const int w = int(UIScreen_PZ::width());
    const int banner = int(bannerHeight());
    m_headerImgView->setGeometry(0, 0, w, banner);
    // As tall as its four stacked characters need (at least 60), so none is cut.
    const int ruleHeight = qMax(60, QFontMetrics(m_activityRuleBtn->font())
                                        .boundingRect(QRect(0, 0, 1000, 1000), Qt::AlignCenter, m_activityRuleBtn->text())
                                        .height() + 8);
    // Centred on the banner and reaching one point past the edge: at 375 wide it runs from 353 to
    // 376.
    m_activityRuleBtn->setGeometry(w - 22, (banner - ruleHeight) / 2, 23, ruleHeight);
    int typesBottom = banner;
    // Asks whether the tabs are hidden within the header. Plain visibility would also be false
    // while the header itself is not yet on screen.
    if (m_typesView->isVisibleTo(this) && m_typesHeight > 0) {
        m_typesView->setGeometry(0, banner - 15, w, 60);
        typesBottom = banner - 15 + 60;
    } else {
        m_typesView->setGeometry(0, banner, w, 0);
    }
    const int barHeight = m_calendarBarHeight > 0 ? int(m_calendarBarHeight) : S::kBarHeight;
    // On a 375-wide screen the tabs run from 210 to 270, so a bar of 55 runs from 255 to 310,
    // exactly the header's height. Without tabs it starts at 210.
    m_calendarView->setGeometry(0, typesBottom - 15, w, barHeight);
    // Keeps the rules button above its siblings, so that none of them covers it.
    m_activityRuleBtn->raise();
}

#include "moc_ECActivityHeaderView.cpp"
