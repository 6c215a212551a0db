/*
 * Builds the page's four tabs once, hands each the store, its material type and, for a task, the
 * task id, and leaves the tab bar and layout to the base page. The expected order is setArgs
 * first, then viewDidLoad: the tabs take the store when they are made and the task id when the
 * view loads, and setArgs writes only to the page itself. After that, a task adds the tip button,
 * while a page without one gets a fixed title.
 */
#include "ECMaterialCenterController.h"

#include "CTMediator_VAVIrezorir_Goods.h"
#include "ECActivitySubjectController.h"
#include "ECMaterialGeneralizeSubModel.h"
#include "ECMaterialTabFlow.h"
#include "ECShopPageController.h"
#include "QNNavigationViewController.h"
#include "UIBarButtonItem_Extension.h"

#include <QPointer>
#include "QNHandOffMap.h"
#include "QNPageOpen.h"

ECMaterialCenterController::ECMaterialCenterController(QWidget *parent) : QNBasePageController(parent) {}

ECMaterialCenterController::~ECMaterialCenterController() = default;

ECMaterialCenterViewModel *ECMaterialCenterController::viewModel()
{
    if (!m_viewModel)
        m_viewModel = QNBaseViewModel::viewModelWithVC<ECMaterialCenterViewModel>(this);
    return m_viewModel.get();
}

QStringList ECMaterialCenterController::pageTitles() { return viewModel()->pageTitles(); }

QList<QWidget *> ECMaterialCenterController::pageSubControllers()
{
    // Each tab's first request goes out when the tab is first shown, after viewDidLoad has
    // handed the task id to all of them.
    if (!m_shopPageVc) {
        // The null check on this one pointer stands for all four tabs, so they have to be created
        // together. Later calls return the same pages in the order of the tabs.
        m_shopPageVc = new ECShopPageController;
        m_shopPageVc->store = store;
        m_shopPageVc->setType(int(ECMaterialGeneralizeType::ShopPage));
        m_activitySubjectVc = new ECActivitySubjectController;
        m_activitySubjectVc->store = store;
        m_activitySubjectVc->setType(int(ECMaterialGeneralizeType::ActivitySubject));
        m_activityMarketVc = new ECActivitySubjectController;
        m_activityMarketVc->store = store;
        m_activityMarketVc->setType(int(ECMaterialGeneralizeType::InteractiveMarketing));
        m_imageTextMaterialVc = new ECActivitySubjectController;
        m_imageTextMaterialVc->store = store;
        m_imageTextMaterialVc->setType(int(ECMaterialGeneralizeType::ImageText));
    }
    return {m_shopPageVc, m_activitySubjectVc, m_activityMarketVc, m_imageTextMaterialVc};
}

void ECMaterialCenterController::showEvent(QShowEvent *event)
{
    QNBasePageController::showEvent(event);
    ECMaterialTabFlow::showNavigationBar(this);
}

void ECMaterialCenterController::viewDidLoad()
{
    pageSubControllers(); // the tabs exist before the base lays them out
    // The tabs take the id as decimal text, so 42 goes out as "42". With 0 the setters are not
    // called and the tabs keep their own default.
    if (cyclicQuestId != 0) {
        const QString task = QString::number(cyclicQuestId);
        m_shopPageVc->setCyclicQuestId(task);
        m_activitySubjectVc->setCyclicQuestId(task);
        m_activityMarketVc->setCyclicQuestId(task);
        m_imageTextMaterialVc->setCyclicQuestId(task);
    }
    QNBasePageController::viewDidLoad();
    // This runs after the base has loaded, so the fixed title replaces one given through setArgs.
    // The return also leaves the bar without the tip button.
    if (cyclicQuestId == 0) {
        setWindowTitle(QStringLiteral("店铺页面"));
        return;
    }
    // The button's callback may run after the page is gone; the weak pointer then turns the tap
    // into nothing.
    QPointer<ECMaterialCenterController> self(this);
    QNNavigationViewController::setRightBarButtonItem(
        this, UIBarButtonItem_Extension::itemWithImageName(QStringLiteral("EC_cusmain_tip_icon"),
                                                           QStringLiteral("EC_cusmain_tip_icon"), [self](QAbstractButton *) {
                                                               if (self)
                                                                   self->clickTipItemAction();
                                                           }));
}

void ECMaterialCenterController::clickTipItemAction()
{
    CTMediator_VAVIrezorir_Goods::showCustomer_TipInfoPop(
        QVariantMap{{QStringLiteral("cyclicQuestId"), QString::number(cyclicQuestId)}});
}

ECMaterialCenterController::Args ECMaterialCenterController::fromVariantMap(const QVariantMap &params, QStringList *taken)
{
    Args args;
    QNHandOffMap map(params);
    map.take("cyclicQuestId", args.cyclicQuestId);
    map.take("title", args.title);
    // Entered by name (the mediator, a route): the store of the moment.
    args.store = ECStoreContext::current();
    // The caller gets the keys the map reports as taken. The store is not among them, as it does
    // not come from params.
    if (taken)
        *taken = map.taken();
    return args;
}

QStringList ECMaterialCenterController::handOffParameters(const QVariantMap &params)
{
    return qnHandOffParameters(this, params);
}

void ECMaterialCenterController::setArgs(const Args &args)
{
    // An empty field leaves the page's value alone, while a field holding 0 or an empty text is
    // still written.
    if (args.store)
        store = *args.store;
    if (args.cyclicQuestId)
        cyclicQuestId = *args.cyclicQuestId;
    if (args.title)
        setTitle(*args.title);
}

#include "moc_ECMaterialCenterController.cpp"
