/*
 * Holds the shopping guide's figures card and refreshes it from the view model. doingLoadMessage
 * starts the request, and its callback runs fillCard, which updates the card and then reports the
 * subtitle to the page's block. Taps on the card go to one of two data pages through the mediator.
 */
#include "ECWorkBenchShoppingGuideHeaderController.h"

#include "CTMediator_VAVIrezorir.h"
#include "ECWorkBenchShoppingGuideHeaderViewModel.h"
#include "ECWorkbenchShopGuideHeaderView.h"

#include <QPointer>

ECWorkBenchShoppingGuideHeaderController::ECWorkBenchShoppingGuideHeaderController(QWidget *parent)
    : ECWorkBenchBaseHeaderController(parent)
{
}

ECWorkBenchShoppingGuideHeaderController::~ECWorkBenchShoppingGuideHeaderController() = default;

ECWorkBenchShoppingGuideHeaderViewModel *ECWorkBenchShoppingGuideHeaderController::viewModel()
{
    if (!m_viewModel)
        m_viewModel = QNBaseViewModel::viewModelWithVC<ECWorkBenchShoppingGuideHeaderViewModel>(this);
    return m_viewModel.get();
}

ECWorkbenchShopGuideHeaderView *ECWorkBenchShoppingGuideHeaderController::guideView()
{
    if (!m_guideView) {
        m_guideView = ECWorkbenchShopGuideHeaderView::loadECWorkbenchShopGuideHeaderViewWithView(this);
        QPointer<ECWorkBenchShoppingGuideHeaderController> self(this);
        m_guideView->setShopGuideHeaderViewBlock([self](quint64 index) {
            if (!self)
                return;
            // Index 0 opens the first data page; any other index falls to the second.
            if (index == 0)
                CTMediator_VAVIrezorir::goToECData_Performance(self);
            else
                CTMediator_VAVIrezorir::goToECData_MyPerformance(self);
        });
        // Until the first answer the card reads as a card without figures.
        m_guideView->setUpWithModel(std::nullopt);
        // Qt does not show a child added to an already visible parent by itself, so a card built
        // late needs this call. Otherwise it appears together with the header.
        if (isVisible())
            m_guideView->show();
    }
    return m_guideView;
}

void ECWorkBenchShoppingGuideHeaderController::setShowSubTitleBlock(CTMediatorBlock block)
{
    // An empty block must clear the member. Wrapped in the lambda it would make
    // m_showSubTitleBlock test as set, and fillCard would then call an empty block.
    if (!block) {
        m_showSubTitleBlock = nullptr;
        return;
    }
    m_showSubTitleBlock = [block = std::move(block)](const QString &subTitle) { block(subTitle); };
}

void ECWorkBenchShoppingGuideHeaderController::viewDidLoad()
{
    ECWorkBenchBaseHeaderController::viewDidLoad();
    // Called for its side effect: the card exists, without figures, before the first load.
    guideView();
    setHeaderHeight(ECWorkbenchShopGuideHeaderView::designHeight());
}

void ECWorkBenchShoppingGuideHeaderController::doingLoadMessage()
{
    QPointer<ECWorkBenchShoppingGuideHeaderController> self(this);
    // The callback holds the header weakly, as the answer may come after the page has closed.
    viewModel()->getHomePageGuideInfo([self](bool) {
        // A failed load still fills: the card keeps the last figures and the page its subtitle.
        if (self)
            self->fillCard();
    });
}

void ECWorkBenchShoppingGuideHeaderController::fillCard()
{
    const auto &model = viewModel()->shopGuideModel();
    guideView()->setUpWithModel(model);
    // No model and a model with an empty subtitle name end the same way, as "-", so the page is
    // not handed an empty text.
    QString subTitle = model ? model->subTitleName() : QString();
    if (subTitle.isEmpty())
        subTitle = QStringLiteral("-");
    if (m_showSubTitleBlock)
        m_showSubTitleBlock(subTitle);
}

#include "moc_ECWorkBenchShoppingGuideHeaderController.cpp"
