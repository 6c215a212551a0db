/*
 * Lists the single products with their stock and leads on to the search page and to a product's
 * stock by store. Both key setters end in search, which writes the query into the view model and
 * then reloads page 1; the table callbacks read the rows and the key back from that same view
 * model. The store received through setArgs is not used for the listing itself but handed to the
 * pages opened from here.
 */
#include "ECInventoryController.h"

#include "ECInventoryDetailController.h"
#include "ECInventoryGoodsCell.h"
#include "ECInventoryLookupStyle.h"
#include "ECInventorySearchController.h"
#include "QNNavigationViewController.h"
#include "QNRefreshControl.h"
#include "QNTableView.h"
#include "UIBarButtonItem_Extension.h"

#include <QPointer>
#include "QNHandOffMap.h"
#include "QNPageOpen.h"

namespace {
namespace ILS = ECInventoryLookupStyle;
constexpr double kInventoryHeaderHeight = 5;
constexpr double kInventoryFooterHeight = 0.01;
} // namespace

ECInventoryController::ECInventoryController(QWidget *parent) : QNBaseGeneralTableController(1, parent)
{
    setObjectName(QStringLiteral("ECInventoryController"));
}

ECInventoryController::~ECInventoryController() = default;

// Created on first use, so a key may be set before the view is loaded.
ECInventoryListViewModel *ECInventoryController::viewModel()
{
    if (!m_viewModel)
        m_viewModel = QNBaseViewModel::viewModelWithVC<ECInventoryListViewModel>(this);
    return m_viewModel.get();
}

void ECInventoryController::viewDidLoad()
{
    setWindowTitle(QStringLiteral("库存管理"));
    QNTableView *table = tableView();
    table->setSeparatorColor(Qt::transparent);
    table->setKeyboardDismissOnDrag(true);
    ILS::setBackground(table, ILS::hex(ILS::kPageBackgroundHex));
    installBarItems();
    QNBaseGeneralTableController::viewDidLoad();
}

void ECInventoryController::installBarItems()
{
    // The button's callback holds the page weakly, so a call after the page is gone does nothing.
    QPointer<ECInventoryController> self(this);
    auto *item = UIBarButtonItem_Extension::itemWithImageName(QStringLiteral("ECSearch_Big"), QStringLiteral("ECSearch_Big"),
                                                              [self](QAbstractButton *) {
                                                                  if (self)
                                                                      self->openSearch();
                                                              });
    QNNavigationViewController::setRightBarButtonItem(this, item);
}

void ECInventoryController::openSearch()
{
    ECInventorySearchController::open(this, {store});
}

void ECInventoryController::setSearchKey(const QString &searchKey)
{
    // The page remembers typed and scanned keys separately, but the view model holds a single
    // query, so the setter called last decides what is listed.
    m_searchKey = searchKey;
    search(searchKey, ECInventoryListViewModel::TypedSearch);
}

void ECInventoryController::setScanKey(const QString &scanKey)
{
    m_scanKey = scanKey;
    search(scanKey, ECInventoryListViewModel::ScannedSearch);
}

void ECInventoryController::search(const QString &key, qint64 searchType)
{
    ECInventoryListViewModel *model = viewModel();
    // Type and key are both written before the refresh, because the request body is built from
    // them when the load starts. An unchanged key still reloads.
    model->searchType = searchType;
    model->searchKey = key;
    refreshFromFirstPage();
}

void ECInventoryController::refreshFromFirstPage()
{
    // A setter may run before the page is shown, and the table is needed on the next line.
    loadViewIfNeeded();
    // When the header is already refreshing, or there is none, the load is asked for directly. The
    // view model's request guard then drops the answer to the earlier query.
    if (QNRefreshHeader *header = tableView()->refreshHeader(); header && !header->isRefreshing())
        header->beginRefreshing();
    else
        loadData(true);
}

int ECInventoryController::tableViewNumberOfRowsInSection(QNTableView *, int)
{
    return int(viewModel()->dataList().size());
}

QNTableViewCell *ECInventoryController::tableViewCellForRowAtIndexPath(QNTableView *table, const QNIndexPath &indexPath)
{
    auto *cell = ECInventoryGoodsCell::cellFromTableView<ECInventoryGoodsCell>(table);
    // Set for each row, also when empty, so a reused cell does not keep the key of an earlier
    // search.
    cell->searchKey = viewModel()->searchKey;
    if (const ECInventoryListModelPtr product = viewModel()->productAt(indexPath.row))
        cell->setBaseModel(product);
    return cell;
}

double ECInventoryController::tableViewHeightForRowAtIndexPath(QNTableView *, const QNIndexPath &)
{
    return kRowHeight;
}

double ECInventoryController::tableViewHeightForHeaderInSection(QNTableView *, int)
{
    return kInventoryHeaderHeight;
}

double ECInventoryController::tableViewHeightForFooterInSection(QNTableView *, int)
{
    return kInventoryFooterHeight;
}

void ECInventoryController::tableViewDidSelectRowAtIndexPath(QNTableView *table, const QNIndexPath &indexPath)
{
    // Done before the product is looked up, so the highlight goes even when the row has none.
    table->deselectRowAtIndexPath(indexPath, true);
    const ECInventoryListModelPtr product = viewModel()->productAt(indexPath.row);
    if (!product)
        return;
    ECInventoryDetailController::open(this, {product->singleProductId, store});
}

ECInventoryController::Args ECInventoryController::fromVariantMap(const QVariantMap &params, QStringList *taken)
{
    Args args;
    QNHandOffMap map(params);
    map.take("searchKey", args.searchKey);
    map.take("scanKey", args.scanKey);
    // Entered by name (the mediator, a route): the store of the moment.
    args.store = ECStoreContext::current();
    if (taken)
        *taken = map.taken();
    return args;
}

QStringList ECInventoryController::handOffParameters(const QVariantMap &params)
{
    return qnHandOffParameters(this, params);
}

void ECInventoryController::setArgs(const Args &args)
{
    // The store comes first because the setters below start a search at once.
    if (args.store)
        store = *args.store;
    // With both keys given, the typed one wins: the scan search starts with type 2, then
    // setSearchKey replaces key and type (7) and loads again.
    if (args.scanKey)
        setScanKey(*args.scanKey);
    if (args.searchKey)
        setSearchKey(*args.searchKey);
}

#include "moc_ECInventoryController.cpp"
