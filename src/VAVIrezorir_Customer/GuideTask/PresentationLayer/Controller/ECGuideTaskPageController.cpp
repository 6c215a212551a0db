/*
 * Loads the guide's task tabs and the completion reminder with two independent requests and builds
 * the page from the answers, which may come in either order. The tab answer fills the view model's
 * tabList, from which titles and pages are made in the same order, so an index means the same tab
 * in both. Each list reports its total back to refreshList, which rewrites that tab's title. The
 * reminder's more button leads to gotoFinishedPage. The store travels from setArgs through m_store
 * to the pages.
 */
#include "ECGuideTaskPageController.h"

#include "CTMediator_VAVIrezorir_Customer.h"
#include "ECGuideTaskListController.h"
#include "ECGuideTaskListPageController.h"
#include "ECGuideTaskListPopController.h"
#include "ECGuideTaskListSearchContainerController.h"
#include "QNBarButtonItem.h"
#include "QNNavigationViewController.h"
#include "UIBarButtonItem_Extension.h"

#include <QAbstractButton>
#include <QHBoxLayout>

ECGuideTaskPageController::ECGuideTaskPageController(QWidget *parent)
    : QNBasePageController(parent)
    , m_viewModel(QNBaseViewModel::viewModelWithVC<ECGuideTaskPageViewModel>(this))
{
    setWindowTitle(QStringLiteral("导购任务"));
}

ECGuideTaskPageController::~ECGuideTaskPageController() = default;

void ECGuideTaskPageController::viewDidLoad()
{
    QNBasePageController::viewDidLoad();
    requestTabData();
    requestPopData();
}

void ECGuideTaskPageController::showEvent(QShowEvent *event)
{
    QNBasePageController::showEvent(event);
    // The guide workbench hides its stack's bar while it is on top; this page shows it again.
    if (QNNavigationViewController *nav = QNNavigationViewController::navigationControllerOf(this);
        nav && nav->topViewController() == this)
        nav->setNavigationBarHidden(false);
}

void ECGuideTaskPageController::requestTabData()
{
    showLoading();
    // The answer may arrive after the page has been closed; self is null by then and nothing is
    // touched. The other callbacks here use the same guard.
    QPointer<ECGuideTaskPageController> self(this);
    m_viewModel->requestTabSuccessBlock(
        [self](const QVariant &) {
            if (!self)
                return;
            self->hideLoading();
            // Titles and pages read tabList, so the interface is built only once the answer is in.
            // The bar buttons are added here too, so a failed request leaves the bar without them.
            self->loadDataAndUI();
            self->addBarButtons();
        },
        [self](const QString &) {
            if (self)
                self->hideLoading();
        });
}

void ECGuideTaskPageController::requestPopData()
{
    showLoading();
    QPointer<ECGuideTaskPageController> self(this);
    m_viewModel->requestPopSuccessBlock(
        [self](const QVariant &) {
            if (!self)
                return;
            self->hideLoading();
            // A reminder without any named task brings up no card, even if the model itself is
            // there.
            if (self->m_viewModel->popModel && !self->m_viewModel->popModel->completionCyclicQuests.isEmpty())
                self->showPop();
        },
        [self](const QString &) {
            if (self)
                self->hideLoading();
        });
}

QStringList ECGuideTaskPageController::pageTitles()
{
    QStringList titles;
    // as_const keeps the range loop from detaching the shared list, which would copy it.
    for (const ECGuideTaskPageModel &tab : std::as_const(m_viewModel->tabList))
        titles << tab.tabTitle();
    return titles;
}

QList<QWidget *> ECGuideTaskPageController::pageSubControllers()
{
    QList<QWidget *> pages;
    QPointer<ECGuideTaskPageController> self(this);
    // One callback serves all tabs; the status passed with the total tells refreshList which tab
    // is meant.
    const auto report = [self](quint64 status, qint64 total) {
        if (self)
            self->refreshList(status, total);
    };
    for (const ECGuideTaskPageModel &tab : std::as_const(m_viewModel->tabList)) {
        // A tab without chips gets a single unfiltered list, one with three chips gets a page
        // holding three lists. setArgs has to know both kinds.
        if (tab.subStatusList().isEmpty()) {
            auto *list = new ECGuideTaskListController(tab.status, ECGuideTaskListModel::kStatusAll, report);
            // The store is set before the page is handed to the base class, so the list has it
            // from the start.
            list->setStore(m_store);
            pages << list;
        } else {
            auto *list = new ECGuideTaskListPageController(tab.status, tab.subStatusList(), report);
            list->setStore(m_store);
            pages << list;
        }
    }
    return pages;
}

void ECGuideTaskPageController::addBarButtons()
{
    QPointer<ECGuideTaskPageController> self(this);
    // The bar's right side is set as one item, so both icons share a container that becomes this
    // item's view.
    auto *container = new QWidget;
    auto *layout = new QHBoxLayout(container);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    QNBarButtonItem *search = UIBarButtonItem_Extension::itemWithImageName(
        QStringLiteral("EC_GuideTask_List_Search"), QStringLiteral("EC_GuideTask_List_Search"), [self](QAbstractButton *) {
            if (self)
                self->searchAction();
        });
    QNBarButtonItem *data = UIBarButtonItem_Extension::itemWithImageName(
        QStringLiteral("ECTaskPassengerFlow_N"), QStringLiteral("ECTaskPassengerFlow_N"), [self](QAbstractButton *) {
            if (self)
                self->dataAction();
        });
    search->customView()->setObjectName(QStringLiteral("guideTaskSearchButton"));
    data->customView()->setObjectName(QStringLiteral("guideTaskDataButton"));
    // From the right edge: the data button, then the search button to its left.
    // Each icon keeps its item's whole tap square, the icon centred in it: laid out at the
    // icon's own size, the outer one would touch the edge and lose its last pixels.
    for (QNBarButtonItem *icon : {search, data}) {
        icon->customView()->setFixedSize(icon->customView()->size());
        layout->addWidget(icon->customView());
    }
    // The container takes its size from the icons, so this must follow the loop that adds them.
    container->adjustSize();
    auto *item = new QNBarButtonItem(container, this);
    // Both items become children of the combined item and are deleted together with it.
    search->setParent(item);
    data->setParent(item);
    QNNavigationViewController::setRightBarButtonItem(this, item);
    // After a repeated tab request an older item is still held. It is released only once the new
    // one is in the bar, and its search and data items go with it.
    if (m_rightItem && m_rightItem != item)
        m_rightItem->deleteLater();
    m_rightItem = item;
    m_searchItem = search;
    m_dataItem = data;
}

QAbstractButton *ECGuideTaskPageController::searchButton() const
{
    // Null until addBarButtons has run, and again if the item has been deleted.
    return m_searchItem ? qobject_cast<QAbstractButton *>(m_searchItem->customView()) : nullptr;
}

QAbstractButton *ECGuideTaskPageController::dataButton() const
{
    return m_dataItem ? qobject_cast<QAbstractButton *>(m_dataItem->customView()) : nullptr;
}

void ECGuideTaskPageController::searchAction()
{
    ECGuideTaskListSearchContainerController::open(this);
}

void ECGuideTaskPageController::dataAction()
{
    QVariantMap parameters;
    CTMediator_VAVIrezorir_Customer::goToECTaskStatistical(this, &parameters);
}

void ECGuideTaskPageController::refreshList(quint64 status, qint64 totalCount)
{
    for (int i = 0; i < m_viewModel->tabList.size(); ++i) {
        ECGuideTaskPageModel &tab = m_viewModel->tabList[i];
        if (tab.status != status)
            continue;
        // The count is kept in the tab as well as shown, so pageTitles gives the same text if it
        // is asked again. A total of 12 for the second tab sets tabList[1].count to 12 and updates
        // title 1.
        tab.count = totalCount;
        updateTitle(i, tab.tabTitle());
        return;
    }
}

void ECGuideTaskPageController::gotoFinishedPage()
{
    // The ended tab is found by its status, not by position. If the tabs have not arrived yet, or
    // none has that status, the page stays where it is.
    for (int i = 0; i < m_viewModel->tabList.size(); ++i) {
        if (m_viewModel->tabList.at(i).status == ECGuideTaskListModel::kStatusEnded) {
            selectIndex(i);
            return;
        }
    }
}

void ECGuideTaskPageController::showPop()
{
    if (!m_viewModel->popModel)
        return;
    QPointer<ECGuideTaskPageController> self(this);
    m_popController = ECGuideTaskListPopController::guideTaskListPop(*m_viewModel->popModel, [self] {
        if (self)
            self->gotoFinishedPage();
    });
    m_popController->show();
}

ECGuideTaskListController *ECGuideTaskPageController::inProgressList() const
{
    // Goes by position, as endedPage does with 1. The result is null while that page is missing or
    // when it is of the other kind, such as a first tab with chips.
    return qobject_cast<ECGuideTaskListController *>(subControllers().value(0));
}

ECGuideTaskListPageController *ECGuideTaskPageController::endedPage() const
{
    return qobject_cast<ECGuideTaskListPageController *>(subControllers().value(1));
}

ECGuideTaskPageController::Args ECGuideTaskPageController::fromVariantMap(const QVariantMap &, QStringList *taken)
{
    // Clearing the list tells the caller that no parameter was used.
    if (taken)
        taken->clear();
    return {ECStoreContext::current()};
}

void ECGuideTaskPageController::setArgs(const Args &args)
{
    // Without a store in the arguments the previous one stays, and the pages are still given it.
    // Pages built later take it from m_store in pageSubControllers.
    if (args.store)
        m_store = *args.store;
    for (QWidget *page : subControllers()) {
        if (auto *list = qobject_cast<ECGuideTaskListController *>(page))
            list->setStore(m_store);
        else if (auto *lists = qobject_cast<ECGuideTaskListPageController *>(page))
            lists->setStore(m_store);
    }
}

#include "moc_ECGuideTaskPageController.cpp"
