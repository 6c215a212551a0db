/*
 * Loads the task's tabs first and only then builds the pages, the search button and the progress
 * badge. The view model holds the tab list and the task id, from which the lists, the badge and
 * the search page are made. A list that records a revisit signals back here, and the badge drops
 * its kept answer and asks again.
 */
#include "ECGuideTaskCustomerPageController.h"

#include "ECGuideTaskCustomerListController.h"
#include "ECGuideTaskCustomerSearchContainerController.h"
#include "ECTaskProgressView.h"
#include "QNNavigationViewController.h"
#include "UIBarButtonItem_Extension.h"

#include <QAbstractButton>
#include "QNHandOffMap.h"
#include "QNPageOpen.h"

ECGuideTaskCustomerPageController::ECGuideTaskCustomerPageController(QWidget *parent)
    : QNBasePageController(parent)
{
}

ECGuideTaskCustomerPageController::~ECGuideTaskCustomerPageController() = default;

void ECGuideTaskCustomerPageController::setTitle(const QString &title)
{
    m_title = title;
    setWindowTitle(title);
}

// Made on first use, so setArgs() can store the task id before the view loads.
ECGuideTaskCustomerPageViewModel *ECGuideTaskCustomerPageController::viewModel()
{
    if (!m_viewModel)
        m_viewModel = QNBaseViewModel::viewModelWithVC<ECGuideTaskCustomerPageViewModel>(this);
    return m_viewModel.get();
}

void ECGuideTaskCustomerPageController::viewDidLoad()
{
    QNBasePageController::viewDidLoad();
    showLoading();
    QPointer<ECGuideTaskCustomerPageController> self(this);
    // The answer may come after the page has been closed, so the callback goes through a guarded
    // pointer.
    viewModel()->loadTabsWithSuccess([self] {
        if (!self)
            return;
        self->hideLoading();
        // Must be set before loadDataAndUI(): pageTitles() and pageSubControllers() return empty
        // lists while it is false.
        self->m_tabsLoaded = true;
        self->loadDataAndUI();
        self->setUpSearchButton();
        self->attachProgressView();
    });
    // Attaching again also raises the badge, so the page of the newly selected tab does not cover
    // it.
    connect(this, &QNBasePageController::selectedIndexChanged, this, [this] { attachProgressView(); });
}

// Follows the order of tabList, as pageSubControllers() does, so that title and page at one index
// belong to the same tab.
QStringList ECGuideTaskCustomerPageController::pageTitles()
{
    QStringList titles;
    if (!m_tabsLoaded)
        return titles;
    for (const ECGuideTaskCustomerPageModel &tab : viewModel()->tabList)
        titles.append(tab.statusDesc);
    return titles;
}

QList<QWidget *> ECGuideTaskCustomerPageController::pageSubControllers()
{
    QList<QWidget *> pages;
    if (!m_tabsLoaded)
        return pages;
    for (const ECGuideTaskCustomerPageModel &tab : viewModel()->tabList) {
        auto *list = ECGuideTaskCustomerListController::initWithStatus(tab.status, viewModel()->cyclicQuestId);
        list->setStore(m_store);
        connect(list, &ECGuideTaskCustomerListController::revisitRecorded, this, [this] { refreshProgress(); });
        pages.append(list);
    }
    return pages;
}

// Null for an index out of range, since value() then gives a null pointer and the cast passes it
// on.
ECGuideTaskCustomerListController *ECGuideTaskCustomerPageController::listAt(int index) const
{
    return qobject_cast<ECGuideTaskCustomerListController *>(subControllers().value(index));
}

void ECGuideTaskCustomerPageController::setUpSearchButton()
{
    QPointer<ECGuideTaskCustomerPageController> self(this);
    QNBarButtonItem *item = UIBarButtonItem_Extension::itemWithImageName(
        QStringLiteral("EC_GuideTask_List_Search"), QStringLiteral("EC_GuideTask_List_Search"), [self](QAbstractButton *) {
            if (self)
                self->searchAction();
        });
    // The page owns the item from here on and deletes it with itself.
    item->setParent(this);
    // Null if the item's view is not a QAbstractButton, hence the test before naming it.
    m_searchButton = qobject_cast<QAbstractButton *>(item->customView());
    if (m_searchButton)
        m_searchButton->setObjectName(QStringLiteral("guideTaskCustomerSearch"));
    QNNavigationViewController::setRightBarButtonItem(this, item);
}

void ECGuideTaskCustomerPageController::searchAction()
{
    ECGuideTaskCustomerSearchContainerController::open(this, {viewModel()->cyclicQuestId, m_store});
}

// Created on first use with the task id of that moment and without a parent; attachProgressView()
// puts it on the page.
ECTaskProgressView *ECGuideTaskCustomerPageController::progressView()
{
    if (!m_progressView) {
        m_progressView = ECTaskProgressView::taskProgressViewWithCyclicQuestId(viewModel()->cyclicQuestId);
        m_progressView->setObjectName(QStringLiteral("guideTaskCustomerProgress"));
    }
    return m_progressView;
}

void ECGuideTaskCustomerPageController::attachProgressView()
{
    ECTaskProgressView *badge = progressView();
    // setParent() hides a widget, so the badge's own state is noted first and restored afterwards.
    // isHidden() is asked because isVisible() is also false when just an ancestor is not shown.
    const bool wasVisible = !badge->isHidden();
    if (badge->parentWidget() != this)
        badge->setParent(this);
    badge->setVisible(wasVisible);
    badge->raise();
    badge->makeConstraints();
}

void ECGuideTaskCustomerPageController::refreshProgress()
{
    // Without a badge there is no old figure to renew, so none is created here.
    if (!m_progressView)
        return;
    // The kept answer is the old figure: ask again.
    m_progressView->viewModel()->popModel.reset();
    m_progressView->reqeustData(QString());
}

void ECGuideTaskCustomerPageController::resizeEvent(QResizeEvent *event)
{
    QNBasePageController::resizeEvent(event);
    if (m_progressView)
        m_progressView->raise();
}

ECGuideTaskCustomerPageController *ECGuideTaskCustomerPageController::open(QWidget *from, const Args &args, bool animated)
{
    return qnOpenPage<ECGuideTaskCustomerPageController>(from, args, animated);
}

// The store is filled in whatever the map holds, so setArgs() will replace the page's store with
// the current one. "taken" may be null if the caller does not need the keys that were used.
ECGuideTaskCustomerPageController::Args ECGuideTaskCustomerPageController::fromVariantMap(const QVariantMap &params, QStringList *taken)
{
    Args args;
    QNHandOffMap map(params);
    map.take("title", args.title);
    map.take("viewModel.cyclicQuestId", args.cyclicQuestId);
    // Entered by name (the mediator, a route, a push): the store of the moment.
    args.store = ECStoreContext::current();
    if (taken)
        *taken = map.taken();
    return args;
}

QStringList ECGuideTaskCustomerPageController::handOffParameters(const QVariantMap &params)
{
    return qnHandOffParameters(this, params);
}

// Call this before the tabs arrive. The lists get the store and the task id when they are made,
// and the badge its id likewise; a later value is not passed on to them from here.
void ECGuideTaskCustomerPageController::setArgs(const Args &args)
{
    if (args.store)
        m_store = *args.store;
    if (args.title)
        setTitle(*args.title);
    if (args.cyclicQuestId)
        viewModel()->cyclicQuestId = *args.cyclicQuestId;
}

#include "moc_ECGuideTaskCustomerPageController.cpp"
