/*
 * The first load builds two list pages, one per kind of task, and a bar button for the statistics;
 * every load then goes on to the base class. Titles and pages sit in two parallel lists, which
 * pageTitles() and pageSubControllers() give to the base class. The store can arrive before or
 * after the pages exist: setArgs keeps it and passes it to pages already built, and loadBaseData
 * gives the kept one to pages it makes.
 */
#include "ECCustomerMaintenanceContainer.h"

#include "CTMediator_VAVIrezorir_Customer.h"
#include "ECCusMainBaseController.h"
#include "ECCustomerRevisitController.h"
#include "ECMarketingTaskController.h"
#include "QNNavigationViewController.h"
#include "UIBarButtonItem_Extension.h"

ECCustomerMaintenanceContainer::ECCustomerMaintenanceContainer(QWidget *parent) : QNBasePageController(parent) {}

ECCustomerMaintenanceContainer::~ECCustomerMaintenanceContainer() = default;

void ECCustomerMaintenanceContainer::loadData()
{
    // The flag keeps a second load from making the tabs and the button again. The base call comes
    // after this block so that both lists are filled by then.
    if (!m_built) {
        m_built = true;
        loadBaseData();
        reloadStatisticalBarItem();
    }
    QNBasePageController::loadData();
}

void ECCustomerMaintenanceContainer::loadBaseData()
{
    setWindowTitle(QStringLiteral("导购任务"));
    struct Tab
    {
        QString title;
        ECCusMainBaseController *(*make)();
        qint64 searchType;
    };
    const QList<Tab> tabs{
        {QStringLiteral("客户回访"), []() -> ECCusMainBaseController * { return new ECCustomerRevisitController; },
         ECCusmainBaseViewModel::kRevisitTasks},
        {QStringLiteral("营销任务"), []() -> ECCusMainBaseController * { return new ECMarketingTaskController; },
         ECCusmainBaseViewModel::kMarketingTasks}};
    titleArray.clear();
    subViewControllerArray.clear();
    for (const Tab &tab : tabs) {
        ECCusMainBaseController *list = tab.make();
        // The view model is told its placeholder and list type before the page joins the list. The
        // first tab gets "搜索客户回访".
        list->viewModel()->searchPlaceholder = QStringLiteral("搜索") + tab.title;
        list->viewModel()->searchType = tab.searchType;
        // Title and page are appended in the same pass, so one index names the same tab in both
        // lists.
        titleArray << tab.title;
        list->setStore(m_store);
        subViewControllerArray << list;
    }
}

void ECCustomerMaintenanceContainer::reloadStatisticalBarItem()
{
    // The click handler holds a guarded pointer, so a click after the page is gone does nothing.
    QPointer<ECCustomerMaintenanceContainer> self(this);
    QNBarButtonItem *item = UIBarButtonItem_Extension::itemWithImageName(
        QStringLiteral("ECTaskPassengerFlow_N"), QStringLiteral("ECTaskPassengerFlow_N"), [self](QAbstractButton *) {
            if (self)
                self->pushToTaskStatisticalVC();
        });
    item->setParent(this);
    QNNavigationViewController::setRightBarButtonItem(this, item);
    m_statisticalItem = item;
}

void ECCustomerMaintenanceContainer::pushToTaskStatisticalVC()
{
    CTMediator_VAVIrezorir_Customer::goToECTaskStatistical(this);
}

ECCustomerMaintenanceContainer::Args ECCustomerMaintenanceContainer::fromVariantMap(const QVariantMap &, QStringList *taken)
{
    // No entry of the map is read, so the list of names taken is left empty.
    if (taken)
        taken->clear();
    return {ECStoreContext::current()};
}

void ECCustomerMaintenanceContainer::setArgs(const Args &args)
{
    // Args without a store leave the present one in force, and the pages are given that one again.
    if (args.store)
        m_store = *args.store;
    for (QWidget *page : std::as_const(subViewControllerArray))
        if (auto *list = qobject_cast<ECCusMainBaseController *>(page))
            list->setStore(m_store);
}

#include "moc_ECCustomerMaintenanceContainer.cpp"
