/*
 * Two independent requests feed the page: one brings the tab titles and status ids, from which the
 * list pages are built, the other the sort choices. Sort and filter values travel one way, from
 * the picker or panel into every tab's view model, followed by a reload for the visible tab and a
 * flag for the rest. Asynchronous callbacks hold the page through a QPointer and test it first,
 * since an answer may arrive after the page is destroyed. The tabs, title view, picker and panel
 * are held the same way, so a destroyed one reads as null.
 */
#include "ECApptOrderManageHomeVC.h"

#include "QNPageOpen.h"
#include "ECApptListFiltrateVC.h"
#include "ECApptOrderManageListVC.h"
#include "ECApptOrderSearchVC.h"
#include "ECNavTitleView.h"
#include "PZIphoneAdaptation.h"
#include "QNBarButtonItem.h"
#include "QNFilterViewController.h"
#include "QNJumpVCViewModel.h"
#include "QNNavigationViewController.h"
#include "UIBarButtonItem_Extension.h"
#include "UIScreen_PZ.h"

#include <QAbstractButton>
#include <QHBoxLayout>

namespace {
constexpr const char *kAomhSearchImage = "ECSearch_Big";
constexpr const char *kAomhFilterImage = "ECOrderMagageFilter";
constexpr const char *kAomhFilterOnImage = "ECOrderMagageFilter_height";
constexpr double kAomhNavigationBar = 44;

// Gives the top inset that keeps the picker below the navigation bar. A reported status bar of 20
// gives 20 + 44 = 64.
double aomhPickerTop()
{
    double statusBar = UIScreen_PZ::statusBarFrameHeight();
    // Without a reported height the device kind decides: 44 + 44 = 88 on an iPhone X type, 20 + 44
    // = 64 otherwise.
    if (statusBar <= 0)
        statusBar = PZIphoneAdaptation::isIPhoneX() ? 44 : 20;
    return statusBar + kAomhNavigationBar;
}
} // namespace

// The parameters are ignored, and the emptied list reports that no key was used.
ECApptOrderManageHomeVC::Args ECApptOrderManageHomeVC::fromVariantMap(const QVariantMap &, QStringList *taken)
{
    Args args;
    // Entered by name (the mediator, a route): the store of the moment.
    args.store = ECStoreContext::current();
    if (taken)
        taken->clear();
    return args;
}

QStringList ECApptOrderManageHomeVC::handOffParameters(const QVariantMap &params)
{
    return qnHandOffParameters(this, params);
}

void ECApptOrderManageHomeVC::setArgs(const Args &args)
{
    // Without a store in the arguments the page keeps the one it has.
    if (args.store)
        store = *args.store;
}

ECApptOrderManageHomeVC::ECApptOrderManageHomeVC(QWidget *parent)
    : QNBasePageController(parent)
{
}

ECApptOrderManageHomeVC::~ECApptOrderManageHomeVC()
{
    // The picker and the panel live in the window while shown; they go with the page.
    if (m_filterController)
        m_filterController->deleteLater();
    if (m_filtrateController)
        m_filtrateController->deleteLater();
}

// Created on first use and kept, so callers may use it before the view has loaded.
ECApptOrderHomeViewModel *ECApptOrderManageHomeVC::viewModel()
{
    if (!m_viewModel)
        m_viewModel = QNBaseViewModel::viewModelWithVC<ECApptOrderHomeViewModel>(this);
    return m_viewModel.get();
}

void ECApptOrderManageHomeVC::viewDidLoad()
{
    QNBasePageController::viewDidLoad();
    auto *title = ECNavTitleView::titleView();
    title->setTitle(QStringLiteral("预约单管理"));
    title->setSubTitle(QStringLiteral("预约时间正序"));
    title->setIsShowArrow(true);
    QPointer<ECApptOrderManageHomeVC> self(this);
    title->onClickAction = [self](bool) {
        if (self)
            self->showSortPicker();
    };
    m_titleView = title;
    QNNavigationViewController::setTitleView(this, title);
    // The page starts unfiltered; didApplyFilter rebuilds the item once a filter is set.
    loadRithtBarItem(false);
    loadTabList();
    loadApptSortList();
}

// Empty until loadSubVC has run, so there are no titles before the server's tab list arrives.
QStringList ECApptOrderManageHomeVC::pageTitles()
{
    return titlesArray;
}

// Skips destroyed tabs, so a position here counts living pages only.
QList<QWidget *> ECApptOrderManageHomeVC::pageSubControllers()
{
    QList<QWidget *> pages;
    for (const QPointer<ECApptOrderManageListVC> &tab : m_tabs)
        if (tab)
            pages.append(tab);
    return pages;
}

QList<ECApptOrderManageListVC *> ECApptOrderManageHomeVC::subViewControllersArray() const
{
    QList<ECApptOrderManageListVC *> tabs;
    for (const QPointer<ECApptOrderManageListVC> &tab : m_tabs)
        if (tab)
            tabs.append(tab);
    return tabs;
}

void ECApptOrderManageHomeVC::loadTabList()
{
    showLoading();
    QPointer<ECApptOrderManageHomeVC> self(this);
    viewModel()->loadApptTypeListCompleteBlock(
        [self](bool) {
            if (!self)
                return;
            self->hideLoading();
            self->loadSubVC();
        },
        [self](const QString &) {
            // The network layer showed the message; the page stays without tabs.
            if (self)
                self->hideLoading();
        });
}

// Runs only after the tab list has arrived. Titles and pages are filled in the same order, so
// title i belongs to page i.
void ECApptOrderManageHomeVC::loadSubVC()
{
    ECApptOrderHomeViewModel *model = viewModel();
    titlesArray = model->tabTypeTitleList;
    // Clearing drops the guarded pointers only; it deletes no page.
    m_tabs.clear();
    for (int i = 0; i < titlesArray.size(); ++i) {
        auto *tab = new ECApptOrderManageListVC;
        tab->store = store;
        // The server's id of the tab's status, not the tab's position.
        tab->listType = model->statusOfTab(i);
        tab->viewModel()->type = ECApptOrderListViewModel::kTabType;
        m_tabs.append(tab);
    }
    // Comes last because pageTitles and pageSubControllers answer from the two lists filled above.
    loadDataAndUI();
}

// Neither outcome touches the tabs; the sort titles are read from the view model when the picker
// is built.
void ECApptOrderManageHomeVC::loadApptSortList()
{
    showLoading();
    QPointer<ECApptOrderManageHomeVC> self(this);
    viewModel()->loadApptSortListCompleteBlock(
        [self](bool) {
            if (self)
                self->hideLoading();
        },
        [self](const QString &) {
            if (self)
                self->hideLoading();
        });
}

void ECApptOrderManageHomeVC::showSortPicker()
{
    // The picker is kept between taps. Should it be destroyed, the pointer reads null and the next
    // tap builds another from the current titles and sortIndex.
    if (!m_filterController) {
        QVariantList titles;
        for (const QString &title : viewModel()->titleList())
            titles.append(title);
        QPointer<ECApptOrderManageHomeVC> self(this);
        m_filterController = QNFilterViewController::filterViewControllerWithSlideDirection(
            0, 0, true, QNEdgeInsets{aomhPickerTop(), 0, 0, 0}, titles, viewModel()->sortIndex,
            [self](qint64 index, const QString &title) {
                if (self)
                    self->didSelectSort(index, title);
            },
            [self] {
                // This second callback resets the title view without changing the sort.
                if (self && self->m_titleView)
                    self->m_titleView->reset();
            });
    }
    m_filterController->show();
}

// Stores the index, translates it to the server's sort value and hands that to every tab. With
// three tabs and the second visible, the second reloads now, while the first and third get
// isTypeFillter and reload in their showEvent.
void ECApptOrderManageHomeVC::didSelectSort(qint64 index, const QString &title)
{
    ECApptOrderHomeViewModel *model = viewModel();
    if (m_titleView) {
        m_titleView->setSubTitle(title);
        m_titleView->reset();
    }
    model->sortIndex = index;
    const QString sortType = model->sortTypeAt(index);
    ECApptOrderManageListVC *visible = visibleTab();
    for (ECApptOrderManageListVC *tab : subViewControllersArray()) {
        // Set before the refresh below, or the reload would go out with the old sort.
        tab->viewModel()->appReserveSort = sortType;
        if (tab == visible)
            tab->tableHeaderBeginRefreshing();
        else
            tab->isTypeFillter = true;
    }
}

// Built once with its callback wired, and parented to this page; later calls return the same
// panel, so it keeps its state between openings.
ECApptListFiltrateVC *ECApptOrderManageHomeVC::filtrateController()
{
    if (!m_filtrateController) {
        auto *panel = new ECApptListFiltrateVC(this);
        QPointer<ECApptOrderManageHomeVC> self(this);
        panel->filtrateTypeBlcok = [self](qint64 rangeReserveTimeId, qint64 reserveId) {
            if (self)
                self->didApplyFilter(rangeReserveTimeId, reserveId);
        };
        m_filtrateController = panel;
    }
    return m_filtrateController;
}

void ECApptOrderManageHomeVC::showFiltrateController()
{
    filtrateController()->show();
}

void ECApptOrderManageHomeVC::didApplyFilter(qint64 rangeReserveTimeId, qint64 reserveId)
{
    // Zero in both ids means no filter: (0, 0) shows the plain icon, (0, 7) the highlighted one.
    loadRithtBarItem(rangeReserveTimeId != 0 || reserveId != 0);
    ECApptOrderManageListVC *visible = visibleTab();
    for (ECApptOrderManageListVC *tab : subViewControllersArray()) {
        tab->viewModel()->reserveId = reserveId;
        tab->viewModel()->rangeReserveTimeId = rangeReserveTimeId;
        // With no visible tab the pointer is null, so every tab is flagged instead of reloaded.
        if (tab == visible)
            tab->tableHeaderBeginRefreshing();
        else
            tab->isFillter = true;
    }
}

ECApptOrderManageListVC *ECApptOrderManageHomeVC::visibleTab() const
{
    const QList<QWidget *> pages = subControllers();
    const int index = selectedIndex();
    // Before the tabs exist there are 0 pages, so even index 0 is out of range and the answer is
    // null.
    if (index < 0 || index >= pages.size())
        return nullptr;
    return qobject_cast<ECApptOrderManageListVC *>(pages.at(index));
}

// Builds the whole right bar item anew on each call, because the filter icon is chosen when its
// button is created.
void ECApptOrderManageHomeVC::loadRithtBarItem(bool isFiltered)
{
    m_filterImageName = QString::fromLatin1(isFiltered ? kAomhFilterOnImage : kAomhFilterImage);
    QPointer<ECApptOrderManageHomeVC> self(this);
    auto *container = new QWidget;
    auto *layout = new QHBoxLayout(container);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    QNBarButtonItem *filter = UIBarButtonItem_Extension::itemWithImageName(
        m_filterImageName, QString::fromLatin1(kAomhFilterOnImage), [self](QAbstractButton *) {
            if (self)
                self->showFiltrateController();
        });
    QNBarButtonItem *search = UIBarButtonItem_Extension::itemWithImageName(
        QString::fromLatin1(kAomhSearchImage), QString::fromLatin1(kAomhSearchImage), [self](QAbstractButton *) {
            if (self) {
                auto *page = new ECApptOrderSearchVC;
                // The store is read at the tap, so the search page works for the store this page
                // holds then.
                page->store = self->store;
                QNJumpVCViewModel::pushPage(self, page, true);
            }
        });
    // The search button stands at the right edge, the filter button beside it.
    layout->addWidget(filter->customView());
    layout->addWidget(search->customView());
    // The container takes the size its two buttons ask for before it is handed over as the item's
    // view.
    container->adjustSize();
    auto *item = new QNBarButtonItem(container, this);
    // Both button items become children of the combined item, so deleting that item later removes
    // them too.
    filter->setParent(item);
    search->setParent(item);
    QNNavigationViewController::setRightBarButtonItem(this, item);
    // The old item goes only after the new one is installed, and deleteLater postpones it until
    // control is back in the event loop.
    if (m_barItem && m_barItem != item)
        m_barItem->deleteLater();
    m_barItem = item;
    m_filterItem = filter;
    m_searchItem = search;
}

// Null before the bar is built, after its item is destroyed, or when the custom view is not a
// button.
QAbstractButton *ECApptOrderManageHomeVC::searchButton() const
{
    return m_searchItem ? qobject_cast<QAbstractButton *>(m_searchItem->customView()) : nullptr;
}

QAbstractButton *ECApptOrderManageHomeVC::filterButton() const
{
    return m_filterItem ? qobject_cast<QAbstractButton *>(m_filterItem->customView()) : nullptr;
}

#include "moc_ECApptOrderManageHomeVC.cpp"
