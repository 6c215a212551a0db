/*
 * Hosts one coupon list per tab and hands each the same customers, store, origin and task id.
 * `setArgs` has to run before loading, since the tab lists copy most of these values when they are
 * built. `viewDidLoad` sets up the bar and asks for the tabs; the answer rebuilds the pages, and
 * `tabWillEnter` and `tabDidEnter` then run for the list on screen. The customer list is a shared
 * object, so a change made in one tab is seen by the other tabs and by the search.
 */
#include "ECSendCouponsPageController.h"

#include "ECSearchCouponsViewController.h"
#include "ECSendCouponsPageStyle.h"
#include "ECTaskProgressView.h"
#include "QNHandOffMap.h"
#include "QNJumpVCViewModel.h"
#include "QNNavigationViewController.h"
#include "QNPageOpen.h"
#include "QNScreen.h"
#include "UIBarButtonItem_Extension.h"

using namespace ECSendCouponsPageStyle;

ECSendCouponsPageController::ECSendCouponsPageController(QWidget *parent) : QNBasePageController(parent)
{
    setObjectName(QStringLiteral("ECSendCouponsPageController"));
    // Both steps run on each index change: first the task band is readied, then the list on screen
    // is reset.
    connect(this, &QNBasePageController::selectedIndexChanged, this, [this](int) {
        tabWillEnter();
        tabDidEnter();
    });
}

ECSendCouponsPageController::~ECSendCouponsPageController() = default;

ECSendCouponsPageController *ECSendCouponsPageController::open(QWidget *from, const Args &args, bool animated)
{
    return qnOpenPage<ECSendCouponsPageController>(from, args, animated);
}

// Each key is read into a local and copied to `args` only if it was found. A missing key thus
// stays empty and differs from one given as 0 or false, which `setArgs` would apply.
ECSendCouponsPageController::Args ECSendCouponsPageController::fromVariantMap(const QVariantMap &params,
                                                                             QStringList *taken)
{
    QNHandOffMap map(params);
    Args args;
    ECMyCustomerRows customers;
    if (map.take("selectedCustomerArr", customers))
        args.selectedCustomerArr = customers;
    quint64 from = 0;
    if (map.take("from", from))
        args.from = from;
    bool appoint = false;
    if (map.take("isAppointCustomer", appoint))
        args.isAppointCustomer = appoint;
    QString title;
    if (map.take("title", title))
        args.title = title;
    qint64 questId = 0;
    if (map.take("viewModel.cyclicQuestId", questId))
        args.cyclicQuestId = questId;
    // Entered by name (the mediator, a route, a push): the store of the moment.
    args.store = ECStoreContext::current();
    if (taken)
        *taken = map.taken();
    return args;
}

// Applies only the fields that are present. A new customer list becomes a new shared object, so
// tab lists built earlier would keep the old one.
void ECSendCouponsPageController::setArgs(const Args &args)
{
    if (args.store)
        m_store = *args.store;
    if (args.selectedCustomerArr)
        m_selectedCustomerArr = std::make_shared<ECMyCustomerRows>(*args.selectedCustomerArr);
    if (args.from)
        m_from = *args.from;
    if (args.isAppointCustomer)
        m_isAppointCustomer = *args.isAppointCustomer;
    if (args.title) {
        m_title = *args.title;
        setWindowTitle(m_title);
    }
    if (args.cyclicQuestId)
        viewModel()->cyclicQuestId = *args.cyclicQuestId;
}

// Created on demand because `setArgs` may store the task id here before the page loads.
ECSendCouponsPageViewModel *ECSendCouponsPageController::viewModel()
{
    if (!m_viewModel)
        m_viewModel = QNBaseViewModel::viewModelWithVC<ECSendCouponsPageViewModel>(this);
    return m_viewModel.get();
}

const ECSendCouponsCustomerList &ECSendCouponsPageController::selectedCustomerArr()
{
    if (!m_selectedCustomerArr)
        m_selectedCustomerArr = std::make_shared<ECMyCustomerRows>();
    return m_selectedCustomerArr;
}

// Null when there is no page at the index, as before the tabs arrive, or when the page is of
// another class.
ECSendCouponsViewController *ECSendCouponsPageController::currentList()
{
    return qobject_cast<ECSendCouponsViewController *>(childControllerAtIndex(selectedIndex()));
}

void ECSendCouponsPageController::viewDidLoad()
{
    QPointer<ECSendCouponsPageController> self(this);
    QNNavigationViewController::setRightBarButtonItem(
        this, UIBarButtonItem_Extension::itemWithImageName(kPictureSearch, kPictureSearch, [self](QAbstractButton *) {
            if (self)
                self->openSearch();
        }));
    // Without a task the title is fixed, replacing one set earlier by `setArgs`; with a task the
    // earlier title stays.
    if (viewModel()->cyclicQuestId == 0)
        setWindowTitle(QStringLiteral("送券"));
    // The page stands without tabs until they arrive.
    QNBasePageController::viewDidLoad();
    viewModel()->getGuideSendCouponsListTapSuccessBlock(
        [self](const QList<ECGuideCouponsTabList> &) {
            if (!self)
                return;
            self->loadDataAndUI();
            // A reload that kept the index announces no tab; the new list is entered all the same.
            if (self->m_enteredList != self->currentList()) {
                self->tabWillEnter();
                self->tabDidEnter();
            }
        },
        {});
}

QStringList ECSendCouponsPageController::pageTitles()
{
    QStringList titles;
    for (const ECGuideCouponsTabList &tab : std::as_const(viewModel()->guideCouponTabList))
        titles << tab.tabName;
    return titles;
}

// Walks the same tabs in the same order as `pageTitles`, so title and page agree by index. The
// origin is set before the list loads, since loading chooses its bottom controls from it.
QList<QWidget *> ECSendCouponsPageController::pageSubControllers()
{
    QList<QWidget *> pages;
    for (const ECGuideCouponsTabList &tab : std::as_const(viewModel()->guideCouponTabList)) {
        auto *list = new ECSendCouponsViewController;
        list->setFrom(m_from);
        list->setStore(m_store);
        list->viewModel()->cyclicQuestId = viewModel()->cyclicQuestId;
        list->viewModel()->tabType = tab.tabType;
        list->setSelectedCustomerArr(selectedCustomerArr());
        list->setIsAppointCustomer(m_isAppointCustomer);
        pages << list;
    }
    return pages;
}

// Does nothing without a task. The band is created once and shared by all tabs; later entries only
// place it again.
void ECSendCouponsPageController::tabWillEnter()
{
    if (viewModel()->cyclicQuestId == 0)
        return;
    if (!m_taskProgressView) {
        m_taskProgressView = ECTaskProgressView::taskProgressViewWithCyclicQuestId(QString::number(viewModel()->cyclicQuestId));
        m_taskProgressView->setParent(this);
    }
    placeTaskProgressView();
}

void ECSendCouponsPageController::placeTaskProgressView()
{
    if (!m_taskProgressView)
        return;
    // Above the bottom area, and above the home indicator where there is one.
    m_taskProgressView->makeConstraintsWithBottomDis(kTaskBandBottom + QNScreen::bottomSafeAreaInset());
    // Pages added later could otherwise cover the band.
    m_taskProgressView->raise();
}

void ECSendCouponsPageController::tabDidEnter()
{
    ECSendCouponsViewController *list = currentList();
    // Noted even when null, so the comparison after a tab reload knows what was last entered.
    m_enteredList = list;
    if (list)
        list->reSetSelectedStatus();
}

void ECSendCouponsPageController::resizeEvent(QResizeEvent *event)
{
    QNBasePageController::resizeEvent(event);
    placeTaskProgressView();
}

// The search receives the same values as a tab list, including the shared customers. Its tab type
// is that of the list on screen, or 0 while there is none.
void ECSendCouponsPageController::openSearch()
{
    auto *search = new ECSearchCouponsViewController;
    search->setFrom(m_from);
    search->setStore(m_store);
    search->setCyclicQuestId(viewModel()->cyclicQuestId);
    search->setSelectedCustomerArr(selectedCustomerArr());
    search->setIsAppointCustomer(m_isAppointCustomer);
    ECSendCouponsViewController *list = currentList();
    search->setTabType(list ? list->viewModel()->tabType : 0);
    QNJumpVCViewModel::pushPage(this, search, true, QStringLiteral("ECSearchCouponsViewController"));
}

#include "moc_ECSendCouponsPageController.cpp"
