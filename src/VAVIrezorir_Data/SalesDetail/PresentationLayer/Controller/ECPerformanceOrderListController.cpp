/*
 * Fills a sectioned table from the view model, where each section resolves either to a trade
 * (tradeAt) or, failing that, to a goods record (goodAt). setArgs() must run before the view
 * loads: viewDidLoad() copies mode and guide into the view model and then starts the first
 * refresh. The filter sheet and the search key both work by writing to the view model and then
 * calling beginRefresh(). In search mode the page has no bar buttons and loads nothing until
 * setSearchValue() is called.
 */
#include "ECPerformanceOrderListController.h"

#include "CTMediator_VAVIrezorir_Data.h"
#include "ECPerformanceOrderCell.h"
#include "ECPerformanceOrderFilterViewController.h"
#include "ECPerformanceOrderSearchController.h"
#include "ECPerformanceOrderSectionViews.h"
#include "ECSalesDetailStyle.h"
#include "QNBarButtonItem.h"
#include "QNHandOffMap.h"
#include "QNNavigationViewController.h"
#include "QNPageOpen.h"
#include "QNRefreshControl.h"
#include "QNTableView.h"
#include "UIBarButtonItem_Extension.h"

#include <QAbstractButton>
#include <QHBoxLayout>

namespace {
constexpr const char *kPolFilterImage = "ECOrderMagageFilter";
constexpr const char *kPolFilterOnImage = "ECOrderMagageFilter_height";
constexpr const char *kPolSearchImage = "ECSearch_Big";
} // namespace

ECPerformanceOrderListController *ECPerformanceOrderListController::open(QWidget *from, const Args &args)
{
    return qnOpenPage<ECPerformanceOrderListController>(from, args);
}

ECPerformanceOrderListController::ECPerformanceOrderListController(QWidget *parent)
    : QNBaseGeneralTableController(1, parent)
{
}

ECPerformanceOrderListController::~ECPerformanceOrderListController()
{
    // Qt's parent cleanup reaches the sheet only while it is a child of this page, so it is
    // deleted explicitly. If it is already gone the QPointer is null and the delete does nothing.
    delete m_filterSheet.data();
}

// Built on first use, since setSearchValue() needs it before the view has loaded. The page keeps
// ownership; callers get a plain pointer.
ECPerformanceOrderListViewModel *ECPerformanceOrderListController::viewModel()
{
    if (!m_viewModel)
        m_viewModel = QNBaseViewModel::viewModelWithVC<ECPerformanceOrderListViewModel>(this);
    return m_viewModel.get();
}

void ECPerformanceOrderListController::viewDidLoad()
{
    QNBaseGeneralTableController::viewDidLoad();
    ECPerformanceOrderListViewModel *model = viewModel();
    // Mode and guide are copied once, before the refresh below, so the first request already has
    // them. Changing the page's own fields after loading does not reach the view model.
    model->performanceType = performanceType;
    setWindowTitle(performanceType != 0 ? QStringLiteral("商品提成明细") : QStringLiteral("业绩明细"));
    model->setGuiderWid(guiderWid);
    QNTableView *table = tableView();
    table->setSeparatorColor(Qt::transparent);
    ECSalesDetailStyle::setBackground(table->viewport(), ECSalesDetailStyle::pageGround());
    table->viewport()->setAutoFillBackground(true);
    // An embedded search page leaves the bar to its host and waits for a key instead of loading an
    // unfiltered list.
    if (!isSearch)
        reloadFiltrateBarItem(false);
    if (!isSearch)
        beginRefresh();
}

void ECPerformanceOrderListController::tableHeaderBeginRefreshing()
{
    // The page starts its own first refresh once its mode and guide are in place.
}

void ECPerformanceOrderListController::beginRefresh()
{
    // Without a refresh header there is no pull animation to start, so the data is loaded
    // directly.
    QNRefreshHeader *header = tableView()->refreshHeader();
    // A refresh already running would keep its old key or codes: ask again (only the latest
    // answer is applied).
    if (!header || header->isRefreshing())
        loadData(true);
    else
        header->beginRefreshing();
}

void ECPerformanceOrderListController::setSearchValue(const QString &value)
{
    // The key is stored before anything can trigger a load. In search mode viewDidLoad() does not
    // refresh, so loading the view here does not add a second request.
    viewModel()->searchValue = value;
    loadViewIfNeeded();
    beginRefresh();
}

// --- bar

void ECPerformanceOrderListController::reloadFiltrateBarItem(bool active)
{
    // Each call builds both buttons anew inside one container, as a single bar item, instead of
    // swapping the icon on the existing button.
    QPointer<ECPerformanceOrderListController> self(this);
    auto *container = new QWidget;
    auto *layout = new QHBoxLayout(container);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    const QString filterImage = QString::fromLatin1(active ? kPolFilterOnImage : kPolFilterImage);
    m_filtrateBarItem = UIBarButtonItem_Extension::itemWithImageName(
        filterImage, QString::fromLatin1(kPolFilterOnImage), [self](QAbstractButton *) {
            if (self)
                self->showFilterViewController();
        });
    m_filtrateBarItem->customView()->setObjectName(QStringLiteral("filterButton"));
    // As wide as a bar button alone (its icon centred in it), so the outer icon keeps clear
    // of the screen's edge.
    m_filtrateBarItem->customView()->setFixedSize(m_filtrateBarItem->customView()->size());
    layout->addWidget(m_filtrateBarItem->customView());
    // The search button is the outermost.
    const QString searchImage = QString::fromLatin1(kPolSearchImage);
    m_searchBarItem = UIBarButtonItem_Extension::itemWithImageName(searchImage, searchImage, [self](QAbstractButton *) {
        if (self)
            self->searchButtonItemAction();
    });
    m_searchBarItem->customView()->setObjectName(QStringLiteral("searchButton"));
    m_searchBarItem->customView()->setFixedSize(m_searchBarItem->customView()->size());
    layout->addWidget(m_searchBarItem->customView());
    container->adjustSize();
    // The old item is held until the new one is installed, so the navigation bar is not left with
    // an item already due for deletion.
    QPointer<QNBarButtonItem> previous = m_barItem;
    m_barItem = new QNBarButtonItem(container, this);
    // The two inner items belong to the combined one and go with it at the next rebuild, when the
    // member pointers already refer to their replacements.
    m_filtrateBarItem->setParent(m_barItem);
    m_searchBarItem->setParent(m_barItem);
    QNNavigationViewController::setRightBarButtonItem(this, m_barItem);
    if (previous)
        previous->deleteLater();
}

// Returns null until the bar has been built, which in search mode does not happen on loading, and
// also when the custom view is not a button.
QAbstractButton *ECPerformanceOrderListController::filterButton() const
{
    return m_filtrateBarItem ? qobject_cast<QAbstractButton *>(m_filtrateBarItem->customView()) : nullptr;
}

QAbstractButton *ECPerformanceOrderListController::searchButton() const
{
    return m_searchBarItem ? qobject_cast<QAbstractButton *>(m_searchBarItem->customView()) : nullptr;
}

void ECPerformanceOrderListController::showFilterViewController()
{
    if (m_filterSheet && m_filterSheet->isPresented())
        return;
    // The sheet is created once and reused, so its callbacks are connected only here. They reach
    // the page through a weak pointer because the sheet may be shown outside it.
    if (!m_filterSheet) {
        m_filterSheet = new ECPerformanceOrderFilterViewController(this);
        QPointer<ECPerformanceOrderListController> self(this);
        // The marks live in the list's options, confirmed or not; the codes asked for change
        // only on a confirmation.
        m_filterSheet->filterMarksChangedBlock = [self](const ECPerformanceOrderFilterModel &marked) {
            if (self)
                self->viewModel()->filterModel = marked;
        };
        m_filterSheet->didSelectFilterConditionBlock = [self](const ECPerformanceOrderFilterModel &confirmed) {
            if (!self)
                return;
            ECPerformanceOrderListViewModel *model = self->viewModel();
            model->filterModel = confirmed;
            // Both codes must be in the view model before beginRefresh() below, or the new request
            // would go out with the previous filter.
            model->categoryCode = confirmed.markedCategory();
            model->orderSourceCode = confirmed.markedOrderSource();
            if (self->m_filterSheet)
                self->m_filterSheet->dismiss();
            self->beginRefresh();
            self->m_filterActive = true;
            self->reloadFiltrateBarItem(true);
        };
    }
    // The sheet edits a copy, so it is handed the view model's current options at each opening.
    m_filterSheet->setFilterModel(viewModel()->filterModel);
    m_filterSheet->presentFrom(this);
}

void ECPerformanceOrderListController::searchButtonItemAction()
{
    ECPerformanceOrderSearchController::Args args;
    // Mode and guide come from the view model, which holds the values in use. A null guide is left
    // unset, so the search page can tell "not given" from an empty id. The filter codes are not
    // passed on.
    args.performanceType = viewModel()->performanceType;
    if (!viewModel()->guiderWid().isNull())
        args.guiderWid = viewModel()->guiderWid();
    args.store = m_store;
    ECPerformanceOrderSearchController::open(this, args);
}

// --- opening a record

void ECPerformanceOrderListController::tableViewDidSelectSecion(int section)
{
    // Shared end point for taps on rows, headers and footers. A trade takes precedence over a
    // goods record, and a section with neither is ignored.
    ECPerformanceOrderListViewModel *model = viewModel();
    QString tradeId;
    qint64 tradeType = 0;
    if (const auto trade = model->tradeAt(section)) {
        tradeId = trade->tradeId;
        tradeType = trade->tradeType;
    } else if (const auto good = model->goodAt(section)) {
        tradeId = good->tradeId;
        tradeType = good->tradeType;
    } else {
        return;
    }
    // A null id is turned into an empty one, so the parameter map holds a non-null string.
    if (tradeId.isNull())
        tradeId = QStringLiteral("");
    // The same id travels under a different key for each type: orderNo for type 1, rightsId for
    // type 2. A record of another type opens nothing.
    if (tradeType == 1) {
        QVariantMap params{{QStringLiteral("noAuthCodeMessage"), QStringLiteral("您没有订单管理权限，暂不支持查看关联订单")},
                           {QStringLiteral("orderNo"), tradeId},
                           {QStringLiteral("showOpBtns"), false}};
        CTMediator_VAVIrezorir_Data::goToECOrderDetail(this, &params);
    } else if (tradeType == 2) {
        QVariantMap params{{QStringLiteral("noAuthCodeMessage"), QStringLiteral("您没有售后管理权限，暂不支持查看关联订单")},
                           {QStringLiteral("rightsId"), tradeId},
                           {QStringLiteral("showOpBtns"), false}};
        CTMediator_VAVIrezorir_Data::goToECRightDetail(this, &params);
    }
}

// --- table

int ECPerformanceOrderListController::numberOfSectionsInTableView(QNTableView *)
{
    return int(viewModel()->dataList().size());
}

int ECPerformanceOrderListController::tableViewNumberOfRowsInSection(QNTableView *, int section)
{
    if (const auto trade = viewModel()->tradeAt(section))
        return int(trade->tradeItemList().size());
    // Zero covers a section for which neither lookup finds a record.
    return viewModel()->goodAt(section) ? 1 : 0;
}

QNTableViewCell *ECPerformanceOrderListController::tableViewCellForRowAtIndexPath(QNTableView *table,
                                                                                  const QNIndexPath &indexPath)
{
    auto *cell = QNBaseTableViewCell::cellFromTableView<ECPerformanceOrderCell>(table);
    cell->currencySign = m_store.currencySign;
    if (const auto trade = viewModel()->tradeAt(indexPath.section)) {
        cell->performanceOrderType = quint64(trade->orderType);
        cell->tradeType = trade->tradeType;
        // QList::at() requires a valid index, so a row beyond the trade's lines yields a cell with
        // its types set but no line filled in.
        if (indexPath.row >= 0 && indexPath.row < trade->tradeItemList().size())
            cell->fillLine(trade->tradeItemList().at(indexPath.row));
    } else if (const auto good = viewModel()->goodAt(indexPath.section)) {
        cell->performanceOrderType = quint64(good->orderType);
        cell->tradeType = good->tradeType;
        cell->fillGood(*good);
    }
    return cell;
}

double ECPerformanceOrderListController::tableViewHeightForRowAtIndexPath(QNTableView *, const QNIndexPath &indexPath)
{
    if (const auto trade = viewModel()->tradeAt(indexPath.section)) {
        // The gap flag comes from the same line that fills the cell, with the same range check, so
        // height and content agree. Goods records have no gap.
        const bool gap = indexPath.row >= 0 && indexPath.row < trade->tradeItemList().size()
                         && trade->tradeItemList().at(indexPath.row).isShowSpace;
        return ECPerformanceOrderCell::rowHeight(gap);
    }
    return ECPerformanceOrderCell::rowHeight(false);
}

double ECPerformanceOrderListController::tableViewHeightForHeaderInSection(QNTableView *, int)
{
    return ECSalesDetailStyle::kHeaderHeight;
}

double ECPerformanceOrderListController::tableViewHeightForFooterInSection(QNTableView *, int)
{
    return ECSalesDetailStyle::kFooterHeight;
}

QWidget *ECPerformanceOrderListController::tableViewViewForHeaderInSection(QNTableView *, int section)
{
    // The header remembers its section number and hands it back on a tap, which is how the
    // callback below finds the record.
    auto *header = new ECPerformanceOrderHeaderView;
    header->section = section;
    QString time;
    QString node;
    QString type;
    if (const auto trade = viewModel()->tradeAt(section)) {
        time = trade->tradeUpdateTime();
        node = trade->performanceNodeDesc;
        type = trade->performanceTypeDesc;
    } else if (const auto good = viewModel()->goodAt(section)) {
        time = good->tradeUpdateTime();
        node = good->performanceNodeDesc;
        type = good->performanceTypeDesc;
    }
    // The two-argument arg() substitutes both values in one pass, so a percent sequence inside the
    // time text is not expanded again. With no record for the section, only the two separating
    // spaces remain.
    header->setTitlsStr(QStringLiteral("%1  %2").arg(time, node));
    header->setDetailStr(type);
    QPointer<ECPerformanceOrderListController> self(this);
    header->callback = [self](qint64 tapped) {
        if (self)
            self->tableViewDidSelectSecion(int(tapped));
    };
    return header;
}

QWidget *ECPerformanceOrderListController::tableViewViewForFooterInSection(QNTableView *, int section)
{
    auto *footer = new ECPerformanceOrderFooterView;
    footer->section = section;
    // Mode and currency sign are assigned before the model, so they are already in place when the
    // setter runs.
    footer->performanceType = viewModel()->performanceType;
    footer->currencySign = m_store.currencySign;
    if (const auto trade = viewModel()->tradeAt(section))
        footer->setListModel(*trade);
    else if (const auto good = viewModel()->goodAt(section))
        footer->setGoodsModel(*good);
    QPointer<ECPerformanceOrderListController> self(this);
    footer->callback = [self](qint64 tapped) {
        if (self)
            self->tableViewDidSelectSecion(int(tapped));
    };
    return footer;
}

void ECPerformanceOrderListController::tableViewDidSelectRowAtIndexPath(QNTableView *table, const QNIndexPath &indexPath)
{
    // Clears the highlight first, then opens the record by section alone: every row of a trade
    // leads to the same order.
    table->deselectRowAtIndexPath(indexPath, true);
    tableViewDidSelectSecion(indexPath.section);
}

// --- empty state

QString ECPerformanceOrderListController::searchEmptyMarkup(const QString &key, const QString &themeColour)
{
    // QColor::name() returns "#rrggbb" and this markup already contains the "#", so mid(1) drops
    // the first one: "#112233" becomes "112233". The theme colour below is inserted unchanged and
    // must bring its own "#".
    const QString lead = QStringLiteral("<span style=\"font-size:%1px; color:#%2\">未搜索到</span>")
                             .arg(ECSalesDetailStyle::kEmptyFontSize)
                             .arg(ECSalesDetailStyle::emptyLeadText().name().mid(1));
    // An empty key gives bare quotes. Otherwise the size is filled in first, then colour and key
    // in one pass, so a key such as "50%2" stays literal and "<b>" appears as typed text.
    if (key.isEmpty())
        return lead + QStringLiteral(" \"\"");
    // The key comes from the user: escaped before it joins the markup.
    return lead + QStringLiteral(" \"<span style=\"font-size:%1px; color:%2\">%3</span>\"")
                      .arg(ECSalesDetailStyle::kEmptyFontSize)
                      .arg(themeColour, key.toHtmlEscaped());
}

QString ECPerformanceOrderListController::descriptionForEmptyDataSet(QNTableView *table)
{
    // Markup is returned only in search mode. descriptionIsMarkupForEmptyDataSet() tests the same
    // flag, and the two must change together, or the tags would show as text.
    if (!isSearch)
        return QNBaseGeneralTableController::descriptionForEmptyDataSet(table);
    return searchEmptyMarkup(viewModel()->searchValue,
                             ECSalesDetailStyle::theme(ECSalesDetailStyle::kMainOneId).name());
}

bool ECPerformanceOrderListController::descriptionIsMarkupForEmptyDataSet(QNTableView *)
{
    return isSearch;
}

// --- hand-offs

ECPerformanceOrderListController::Args ECPerformanceOrderListController::fromVariantMap(const QVariantMap &params,
                                                                                        QStringList *taken)
{
    // isSearch is not read from the parameters, so a page entered by name keeps the default list
    // mode.
    Args args;
    QNHandOffMap map(params);
    map.take("performanceType", args.performanceType);
    map.take("guiderWid", args.guiderWid);
    // Entered by name (the router, a push): the store of the moment.
    args.store = ECStoreContext::current();
    // The output list is optional; callers that do not need the accepted names pass null.
    if (taken)
        *taken = map.taken();
    return args;
}

QStringList ECPerformanceOrderListController::handOffParameters(const QVariantMap &params)
{
    return qnHandOffParameters(this, params);
}

void ECPerformanceOrderListController::setArgs(const Args &args)
{
    // Absent options keep the field's current value: args holding only a guide leave
    // performanceType at 0 on a new page. The search flag and the store have no absent state and
    // are always overwritten.
    if (args.performanceType)
        performanceType = *args.performanceType;
    if (args.guiderWid)
        guiderWid = *args.guiderWid;
    isSearch = args.isSearch;
    m_store = args.store;
}

#include "moc_ECPerformanceOrderListController.cpp"
