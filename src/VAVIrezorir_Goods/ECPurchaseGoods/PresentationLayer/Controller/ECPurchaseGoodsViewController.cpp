/*
 * Runs the guide goods page in three forms chosen by `isSearch` and the view model's
 * `cyclicQuestId`: a plain list with a search bar as its table header, a task list with a search
 * button and a progress view, and a bare result list. The view model holds the rows, the sort
 * options and the task id. Sorting and filtering both change state first and then go through
 * `beginHeaderRefresh`, which reloads the table. `viewDidLoad` reads the title, the task id and
 * `isSearch` once, so they have to be set before the view loads. A share tap travels from the cell
 * through `shareClickWithCell` to the virtual `shareRow`.
 */
#include "ECPurchaseGoodsViewController.h"

#include "CTMediator_VAVIrezorir_Goods.h"
#include "ECCusmainSearchBar.h"
#include "ECGoodsFiliterController.h"
#include "ECNRGoodsDetailPageController.h"
#include "ECNRGoodsDetailViewController.h"
#include "ECNavTitleView.h"
#include "ECPurchaseGoodsStyle.h"
#include "ECPurchaseSearchViewController.h"
#include "ECPurchaseShareViewController.h"
#include "ECTaskProgressView.h"
#include "QNBarButtonItem.h"
#include "QNFilterViewController.h"
#include "QNHandOffMap.h"
#include "QNImageAsset.h"
#include "QNNavigationViewController.h"
#include "QNPageOpen.h"
#include "QNRefreshControl.h"
#include "QNTableView.h"
#include "UIBarButtonItem_Extension.h"

#include <QAbstractButton>
#include <QHBoxLayout>

namespace PGS = ECPurchaseGoodsStyle;

ECPurchaseGoodsViewController::ECPurchaseGoodsViewController(QWidget *parent)
    : QNBaseGeneralTableController(0, parent)
{
}

ECPurchaseGoodsViewController::~ECPurchaseGoodsViewController() = default;

ECPurchaseGoodsViewModel *ECPurchaseGoodsViewController::viewModel()
{
    if (!m_viewModel)
        m_viewModel = QNBaseViewModel::viewModelWithVC<ECPurchaseGoodsViewModel>(this);
    // Copied on every call, not just at creation, because `setArgs` or a caller may replace
    // `store` after the view model exists.
    m_viewModel->currencySign = store.currencySign;
    return m_viewModel.get();
}

ECNavTitleView *ECPurchaseGoodsViewController::navTitleView()
{
    if (!m_navTitleView) {
        // Parentless: the bar parents it and shows it only while this page is on top.
        m_navTitleView = ECNavTitleView::titleView(nullptr);
        m_navTitleView->setObjectName(QStringLiteral("purchaseGoodsTitle"));
        m_navTitleView->setTitle(QStringLiteral("导购商品"));
        m_navTitleView->setSubTitle(QStringLiteral("默认排序"));
    }
    return m_navTitleView;
}

ECGoodsFiliterController *ECPurchaseGoodsViewController::filterViewController()
{
    // Built on first use and kept, so reopening the filter shows the same controller. The
    // condition list is read from the view model only at that moment.
    if (!m_filterViewController) {
        m_filterViewController = new ECGoodsFiliterController(this);
        m_filterViewController->hide();
        QPointer<ECPurchaseGoodsViewController> self(this);
        m_filterViewController->setUpWithConditionList(viewModel()->filterConditionList(), [self](const QVariant &result) {
            if (self)
                self->finishFilter(result.toBool());
        });
    }
    return m_filterViewController;
}

ECTaskProgressView *ECPurchaseGoodsViewController::taskProgressView()
{
    // The task id is turned into text once, when the view is created; a later change of
    // `cyclicQuestId` does not reach a progress view that already exists.
    if (!m_taskProgressView) {
        m_taskProgressView = ECTaskProgressView::taskProgressViewWithCyclicQuestId(QString::number(viewModel()->cyclicQuestId));
        m_taskProgressView->setObjectName(QStringLiteral("purchaseGoodsTaskProgress"));
    }
    return m_taskProgressView;
}

void ECPurchaseGoodsViewController::viewDidLoad()
{
    QNBaseGeneralTableController::viewDidLoad();
    QPointer<ECPurchaseGoodsViewController> self(this);
    // The search's result list is a child page: its title view and buttons would show nowhere.
    if (!isSearch) {
        ECNavTitleView *titleView = navTitleView();
        // An opener's title, such as a task's, replaces the default one; an empty title leaves the
        // default in place.
        if (!title.isEmpty())
            titleView->setTitle(title);
        titleView->onClickAction = [self](bool) {
            if (self)
                self->openSortMenu();
        };
        QNNavigationViewController::setTitleView(this, titleView);
        setUpNavigationButtons(false);
    }

    QNTableView *table = tableView();
    PGS::setBackground(table, PGS::theme(PGS::kAssistSexId));
    table->setSeparatorColor(Qt::transparent);
    // Only the plain list gets the search bar. A task page reaches the same `openSearch` from its
    // navigation button, and a search result list offers no further search.
    if (!isTaskMode() && !isSearch) {
        auto *header = new QWidget;
        header->setFixedHeight(PGS::kSearchHeaderHeight);
        m_searchBar = ECCusmainSearchBar::xibView(header);
        m_searchBar->setObjectName(QStringLiteral("purchaseGoodsSearchBar"));
        m_searchBar->setSearchPlaceholder(QStringLiteral("请输入商品名称/SPU编码"));
        m_searchBar->didClickSearchBarBlock = [self] {
            if (self)
                self->openSearch();
        };
        auto *layout = new QHBoxLayout(header);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(m_searchBar);
        table->setTableHeaderView(header);
        table->setTableHeaderViewHeight(PGS::kSearchHeaderHeight);
    }
    // The progress view is given its parent only here, then raised so that the table does not
    // cover it.
    if (isTaskMode() && !isSearch) {
        ECTaskProgressView *progress = taskProgressView();
        progress->setParent(this);
        progress->makeConstraintsWithBottomDis(ECTaskProgressView::kDefaultBottom);
        progress->raise();
    }
}

void ECPurchaseGoodsViewController::resizeEvent(QResizeEvent *event)
{
    QNBaseGeneralTableController::resizeEvent(event);
    // The field is tested instead of calling `taskProgressView()`, which would create a progress
    // view on pages that have no task. Raising it again keeps it above whatever the base class
    // laid out.
    if (m_taskProgressView)
        m_taskProgressView->raise();
}

// Builds the whole right bar item anew each time, because the filter's picture depends on whether
// a condition is set. It runs once from `viewDidLoad` and again after each filter result on a page
// that is not a search list.
void ECPurchaseGoodsViewController::setUpNavigationButtons(bool hasCondition)
{
    // The two pictures swap roles: without a condition the plain one is normal and the "_height"
    // one shows while pressed; with a condition the "_height" one is normal, which marks the
    // filter as active.
    const QString normal = hasCondition ? QStringLiteral("ECOrderMagageFilter_height") : QStringLiteral("ECOrderMagageFilter");
    const QString highlighted = hasCondition ? QStringLiteral("ECOrderMagageFilter") : QStringLiteral("ECOrderMagageFilter_height");
    QPointer<ECPurchaseGoodsViewController> self(this);
    QNBarButtonItem *filter = UIBarButtonItem_Extension::itemWithImageName(normal, highlighted, [self](QAbstractButton *) {
        if (self)
            self->filterViewController()->show();
    });
    m_filterButton = qobject_cast<QAbstractButton *>(filter->customView());
    if (m_filterButton) {
        m_filterButton->setObjectName(QStringLiteral("purchaseGoodsFilter"));
        m_filterButton->setProperty("qnImageName", normal);
    }
    QNBarButtonItem *item = filter;
    if (isTaskMode()) {
        QNBarButtonItem *search = UIBarButtonItem_Extension::itemWithImageName(
            QStringLiteral("EC_GuideTask_List_Search"), QStringLiteral("EC_GuideTask_List_Search"), [self](QAbstractButton *) {
                if (self)
                    self->openSearch();
            });
        m_searchButton = qobject_cast<QAbstractButton *>(search->customView());
        if (m_searchButton)
            m_searchButton->setObjectName(QStringLiteral("purchaseGoodsSearchButton"));
        auto *container = new QWidget;
        auto *layout = new QHBoxLayout(container);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        // From the outer edge: the search button, then the filter.
        layout->addWidget(filter->customView());
        layout->addWidget(search->customView());
        container->adjustSize();
        // One bar item carries both buttons in a shared container. The two source items become its
        // children, so deleting the combined item later also frees them.
        item = new QNBarButtonItem(container, this);
        search->setParent(item);
        filter->setParent(item);
    } else {
        item->setParent(this);
    }
    QNNavigationViewController::setRightBarButtonItem(this, item);
    // The old item goes only after the bar has received the new one, and through `deleteLater`, so
    // nothing still on the call stack loses it midway. The comparison keeps the current item from
    // being deleted.
    if (m_rightItem && m_rightItem != item)
        m_rightItem->deleteLater();
    m_rightItem = item;
}

void ECPurchaseGoodsViewController::openSortMenu()
{
    QVariantList rows;
    for (const QString &name : viewModel()->titles)
        rows.append(name);
    // The row to mark is found by the subtitle's text. If the text is not among the titles,
    // `indexOf` gives -1 and the first row, 0, is marked instead.
    const qint64 marked = viewModel()->titles.indexOf(navTitleView()->subTitle());
    // The menu is rebuilt on each opening, so its rows and marked row follow the current titles;
    // the previous one is discarded first.
    if (m_sortMenu)
        m_sortMenu->deleteLater();
    QPointer<ECPurchaseGoodsViewController> self(this);
    // The page's top edge in window coordinates becomes the menu's top inset, so the menu starts
    // below whatever lies above the page.
    const double top = mapTo(window(), QPoint(0, 0)).y();
    m_sortMenu = QNFilterViewController::filterViewControllerWithSlideDirection(
        0, 0, true, QNEdgeInsets{top, 0, 0, 0}, rows, marked < 0 ? 0 : marked,
        [self](qint64 index, const QString &) {
            if (!self)
                return;
            ECPurchaseGoodsViewModel *model = self->viewModel();
            // The index belongs to the rows copied when the menu opened, while `titles` and
            // `titleModels` are read now. Both lengths are checked because the same index is used
            // in both lists: with 4 titles but 3 models, index 3 is ignored.
            if (index < 0 || index >= model->titles.size() || index >= model->titleModels.size())
                return;
            self->navTitleView()->setSubTitle(model->titles.at(index));
            // The chosen model has to be in place before the refresh starts, so that the reload
            // already runs with the new order.
            model->didSelectedModel = model->titleModels.at(index);
            self->beginHeaderRefresh();
        },
        [self] {
            // Uses the stored pointer, since `navTitleView()` would create a title view merely to
            // reset it.
            if (self && self->m_navTitleView)
                self->m_navTitleView->reset();
        });
    m_sortMenu->setObjectName(QStringLiteral("purchaseGoodsSortMenu"));
    m_sortMenu->show();
}

void ECPurchaseGoodsViewController::openSearch()
{
    // Hands the task, the appointed-customer flag and the store on, so the search works in the
    // same context as this page.
    ECPurchaseSearchViewController::Args args;
    args.cyclicQuestId = viewModel()->cyclicQuestId;
    args.isAppointCustomer = isAppointCustomer;
    args.store = store;
    ECPurchaseSearchViewController::open(this, args);
}

void ECPurchaseGoodsViewController::finishFilter(bool hasCondition)
{
    // A search result list has no navigation buttons of its own to redraw, so it only reloads.
    if (!isSearch)
        setUpNavigationButtons(hasCondition);
    beginHeaderRefresh();
}

void ECPurchaseGoodsViewController::beginHeaderRefresh()
{
    // The view may not be loaded yet when a caller asks for a refresh, and the table is needed on
    // the next line. Without a refresh header the data is loaded directly.
    loadViewIfNeeded();
    if (QNRefreshHeader *header = tableView()->refreshHeader())
        header->beginRefreshing();
    else
        loadData(true);
}

int ECPurchaseGoodsViewController::tableViewNumberOfRowsInSection(QNTableView *, int)
{
    return int(viewModel()->dataList().size());
}

QNTableViewCell *ECPurchaseGoodsViewController::tableViewCellForRowAtIndexPath(QNTableView *table,
                                                                              const QNIndexPath &indexPath)
{
    auto *cell = ECPurchaseGoodsCell::cellFromTableView<ECPurchaseGoodsCell>(table);
    // Table cells are reused, so currency, delegate and record are set each time a row is shown,
    // not only when a cell is new.
    cell->currencySign = store.currencySign;
    cell->delegate = this;
    cell->setBaseModel(viewModel()->goodsAt(indexPath.row));
    return cell;
}

double ECPurchaseGoodsViewController::tableViewHeightForRowAtIndexPath(QNTableView *, const QNIndexPath &)
{
    return PGS::kRowHeight;
}

ECPurchaseGoodsCell *ECPurchaseGoodsViewController::cellAt(int row)
{
    // Asking for a cell before the view is loaded gives null and does not touch the table.
    if (!isViewLoaded())
        return nullptr;
    return qobject_cast<ECPurchaseGoodsCell *>(tableView()->cellForRowAtIndexPath({0, row}));
}

void ECPurchaseGoodsViewController::tableViewDidSelectRowAtIndexPath(QNTableView *, const QNIndexPath &indexPath)
{
    const ECPurchaseGoodsInfoModelPtr row = viewModel()->goodsAt(indexPath.row);
    // A row without a record opens nothing.
    if (!row)
        return;
    ECNRGoodsDetailViewController::Args args;
    args.goodsId = row->goodsId;
    args.cyclicQuestId = viewModel()->cyclicQuestId;
    args.store = store;
    ECNRGoodsDetailViewController::open(this, args);
}

void ECPurchaseGoodsViewController::shareClickWithCell(ECPurchaseGoodsCell *cell)
{
    if (!cell)
        return;
    // The row is found by its record, never by a position saved before a refresh.
    const ECPurchaseGoodsInfoModelPtr record = cell->record();
    // A cell whose record has left the list since it was drawn matches no row, so its tap does
    // nothing.
    for (const ECPurchaseGoodsInfoModelPtr &row : viewModel()->goodsList()) {
        if (row == record) {
            shareRow(row);
            return;
        }
    }
}

// Requires a non-null row, as `*row` is copied into the arguments; `shareClickWithCell` passes
// entries of the current list. Being virtual, it lets a subclass change what sharing does while
// keeping the row lookup.
void ECPurchaseGoodsViewController::shareRow(const ECPurchaseGoodsInfoModelPtr &row)
{
    ECPurchaseShareViewController::Args args;
    args.pagename = QStringLiteral("guidergoodslist");
    args.cyclicQuestId = viewModel()->cyclicQuestId;
    args.infoModel = *row;
    args.store = store;
    if (!isAppointCustomer) {
        ECPurchaseShareViewController::showFor(args);
        return;
    }
    // An appointed-customer task sends the goods to its customers without the sheet.
    ECPurchaseShareViewController sheet;
    // This sheet is never shown. It lives on the stack just long enough to turn the arguments into
    // the picker's parameters, and is destroyed when the function returns.
    sheet.setArgs(args);
    QVariantMap params = sheet.getParamsForShareSendCustomer();
    // `insert` replaces an existing key, so these four values win over any the sheet supplied
    // under the same names. The goods id is sent as text, the task id as a number.
    params.insert(QStringLiteral("isAppointCustomer"), true);
    params.insert(QStringLiteral("cyclicQuestId"), viewModel()->cyclicQuestId);
    params.insert(QStringLiteral("msgType"), 2);
    params.insert(QStringLiteral("dataId"), QString::number(row->goodsId));
    CTMediator_VAVIrezorir_Goods::gotoECCustomer_SelectCustomer(this, &params);
}

ECPurchaseGoodsViewController *ECPurchaseGoodsViewController::open(QWidget *from, const Args &args, bool animated)
{
    return qnOpenPage<ECPurchaseGoodsViewController>(from, args, animated);
}

ECPurchaseGoodsViewController::Args ECPurchaseGoodsViewController::fromVariantMap(const QVariantMap &params,
                                                                                  QStringList *taken)
{
    Args args;
    QNHandOffMap map(params);
    map.take("title", args.title);
    QVariant quest;
    // Taken as a variant so that both a number and text are accepted: " 12 " becomes 12, while
    // "abc" leaves the id unset and `setArgs` then keeps the current one.
    if (map.take("viewModel.cyclicQuestId", quest)) {
        bool numeric = false;
        const qint64 id = quest.toString().trimmed().toLongLong(&numeric);
        if (numeric)
            args.cyclicQuestId = id;
    }
    map.take("isAppointCustomer", args.isAppointCustomer);
    map.take("goodsId", args.goodsId);
    // Entered by name (the mediator, a route): the store of the moment.
    args.store = ECStoreContext::current();
    if (taken)
        *taken = map.taken();
    return args;
}

QStringList ECPurchaseGoodsViewController::handOffParameters(const QVariantMap &params)
{
    return qnHandOffParameters(this, params);
}

// Applies just the fields that are present; an absent one keeps its current value. That lets a
// caller pass false or 0 on purpose, which differs from passing nothing.
void ECPurchaseGoodsViewController::setArgs(const Args &args)
{
    if (args.store)
        store = *args.store;
    if (args.title)
        title = *args.title;
    if (args.cyclicQuestId)
        viewModel()->cyclicQuestId = *args.cyclicQuestId;
    if (args.isAppointCustomer)
        isAppointCustomer = *args.isAppointCustomer;
    if (args.goodsId)
        viewModel()->goodsId = *args.goodsId;
}

#include "moc_ECPurchaseGoodsViewController.cpp"
