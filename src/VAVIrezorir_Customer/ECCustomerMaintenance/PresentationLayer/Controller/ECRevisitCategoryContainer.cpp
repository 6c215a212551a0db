/*
 * Builds a page with two customer lists for one revisit task, plus a bar button that brings up the
 * task's pop-up. Arguments come in through open or, by name, through fromVariantMap, and setArgs
 * copies the filled fields onto the page. The first loadData creates the lists, which take
 * revisitTaskId and m_store as they stand at that moment, so the task id has to be set before
 * then. A store set later is still passed on to the existing lists.
 */
#include "ECRevisitCategoryContainer.h"

#include "CTMediator.h"
#include "ECRevisitAllCustomerController.h"
#include "QNNavigationViewController.h"
#include "UIBarButtonItem_Extension.h"
#include "QNHandOffMap.h"
#include "QNPageOpen.h"

ECRevisitCategoryContainer::ECRevisitCategoryContainer(QWidget *parent) : QNBasePageController(parent) {}

ECRevisitCategoryContainer::~ECRevisitCategoryContainer() = default;

void ECRevisitCategoryContainer::loadData()
{
    // A repeated loadData must not add a second button or replace the lists. Both arrays are
    // filled before the base call because pageTitles() and pageSubControllers() hand them to the
    // base class.
    if (!m_built) {
        m_built = true;
        configureNavigationItem();
        loadBaseData();
    }
    QNBasePageController::loadData();
}

void ECRevisitCategoryContainer::configureNavigationItem()
{
    // The button's callback can outlive the page, so it holds a guarded pointer that turns null
    // when the page is destroyed.
    QPointer<ECRevisitCategoryContainer> self(this);
    QNBarButtonItem *item = UIBarButtonItem_Extension::itemWithImageName(
        QStringLiteral("EC_cusmain_tip_icon"), QStringLiteral("EC_cusmain_tip_icon"), [self](QAbstractButton *) {
            if (self)
                self->showTaskTip();
        });
    item->setParent(this);
    QNNavigationViewController::setRightBarButtonItem(this, item);
    m_tipItem = item;
}

// Reads revisitTaskId at the tap, not when the button was made, and passes it as decimal text, so
// 42 travels as "42".
void ECRevisitCategoryContainer::showTaskTip()
{
    // The pop-up belongs to the module's task pages; its router action makes and shows it.
    CTMediator::sharedInstance()->performTarget(QStringLiteral("VAVIrezorir_Customer"),
                                                QStringLiteral("customerTipInfoPop"),
                                                {{QStringLiteral("cyclicQuestId"), QString::number(revisitTaskId)}}, false);
}

void ECRevisitCategoryContainer::loadBaseData()
{
    titleArray = {QStringLiteral("待访客户"), QStringLiteral("已访客户")};
    subViewControllerArray.clear();
    // The index chooses everything about a tab: 0 gives visitStatus 0, search type
    // kCustomersToVisit and the placeholder "搜索待访客户"; 1 gives visitStatus 1, the next search type
    // and "搜索已访客户". The order of titleArray therefore has to match the order of both values.
    for (int i = 0; i < titleArray.size(); ++i) {
        auto *list = new ECRevisitAllCustomerController;
        ECRevisitAllCustomerViewModel *vm = list->viewModel();
        vm->searchPlaceholder = QStringLiteral("搜索") + titleArray.at(i);
        vm->searchType = ECCusmainBaseViewModel::kCustomersToVisit + i;
        vm->cyclicQuestId = revisitTaskId;
        vm->visitStatus = i;
        list->setStore(m_store);
        subViewControllerArray << list;
    }
}

ECRevisitCategoryContainer *ECRevisitCategoryContainer::open(QWidget *from, const Args &args, bool animated)
{
    return qnOpenPage<ECRevisitCategoryContainer>(from, args, animated);
}

ECRevisitCategoryContainer::Args ECRevisitCategoryContainer::fromVariantMap(const QVariantMap &params, QStringList *taken)
{
    Args args;
    QNHandOffMap map(params);
    map.take("title", args.title);
    map.take("revisitTaskId", args.revisitTaskId);
    // Entered by name (the mediator, a route, a push): the store of the moment.
    args.store = ECStoreContext::current();
    if (taken)
        *taken = map.taken();
    return args;
}

QStringList ECRevisitCategoryContainer::handOffParameters(const QVariantMap &params)
{
    return qnHandOffParameters(this, params);
}

void ECRevisitCategoryContainer::setArgs(const Args &args)
{
    if (args.store)
        m_store = *args.store;
    // Runs even when args holds no store, which just sends the current one again. Before the first
    // loadData the array is empty and nothing happens here; loadBaseData then passes m_store to
    // the new lists itself.
    for (QWidget *page : std::as_const(subViewControllerArray))
        if (auto *list = qobject_cast<ECCusMainBaseController *>(page))
            list->setStore(m_store);
    if (args.revisitTaskId)
        revisitTaskId = *args.revisitTaskId;
    if (args.title)
        setTitle(*args.title);
}

#include "moc_ECRevisitCategoryContainer.cpp"
