/*
 * Shows the exchanges of one status in a table and runs the operations of its rows. Status, store,
 * search and rows live in the view model; the table answers read them there. An operation passes
 * through the view model first with an index path, and the port type that comes back decides
 * between opening a page and cancelling the delivery, which is a second call with the exchange
 * itself. A successful cancel and a "listRefreshAllItem" callback both end in refreshListData.
 */
#include "ECExchangeRightsListViewController.h"

#include "ECExchangeRightsDetailViewController.h"
#include "ECExchangeRightsHandleTableViewCell.h"
#include "ECOrderSendGoodsSingleController.h"
#include "ECShipPageSetUp.h"
#include "QNJumpVCViewModel.h"
#include "QNRefreshControl.h"

#include <QPointer>

// The view model is made here, with an invalid status, so status() and the table answers can use
// it without a null check.
ECExchangeRightsListViewController::ECExchangeRightsListViewController(QWidget *parent)
    : QNBaseGeneralTableController(0, parent),
      m_listViewModel(ECExchangeRightsListViewModel::initWithVC(this, QVariant()))
{
}

ECExchangeRightsListViewController::~ECExchangeRightsListViewController() = default;

ECExchangeRightsListViewController *ECExchangeRightsListViewController::initWithStatus(const QVariant &status,
                                                                                      const ECStoreContext &store)
{
    // The page is made without a parent, so the caller has to place it in a page or delete it.
    // Status and store are written before it is handed back, so a list loaded afterwards already
    // has both.
    auto *page = new ECExchangeRightsListViewController;
    page->m_listViewModel->status = status;
    page->m_listViewModel->store = store;
    return page;
}

void ECExchangeRightsListViewController::viewDidLoad()
{
    QNBaseGeneralTableController::viewDidLoad();
    tableView()->setSeparatorColor(Qt::transparent);
}

void ECExchangeRightsListViewController::refreshListData()
{
    // A reload asked for while one runs (a search typed during a pull) is sent anyway: the
    // header would ignore it, and the running answer, which the view model now drops as stale,
    // would show the list without the search.
    QNRefreshHeader *header = tableView()->refreshHeader();
    // A table without a refresh header counts as idle and takes the pull path.
    if (header && header->isRefreshing())
        loadData(true);
    else
        tableHeaderBeginRefreshing();
}

void ECExchangeRightsListViewController::searchListWithSearchKey(const QString &searchKey, qint64 searchType)
{
    if (searchKey.isEmpty())
        return;
    // The page keeps its own copy for searchKey(). The view model's key and type have to be set
    // before the reload, or the list would be fetched for the previous search.
    m_searchKey = searchKey;
    m_listViewModel->searchKey = searchKey;
    m_listViewModel->searchType = searchType;
    refreshListData();
}

// Statuses are compared as numbers, so "2" and 2 match, and a list of status 2 ignores a callback
// with status 3. A missing status reads as 0 and therefore reaches the list of status 0. A
// callback without "cell" gives a null pointer, which cellOperation turns away.
void ECExchangeRightsListViewController::operationCallback(const QVariantMap &params)
{
    // Every exchange list on the stack hears a page's callback; only the sender's status acts.
    if (params.value(QStringLiteral("status")).toLongLong() != status().toLongLong())
        return;
    const QString type = params.value(QStringLiteral("operationType")).toString();
    if (type == QLatin1String("listRefreshAllItem"))
        refreshListData();
    else if (type == QLatin1String("cellOperationAction"))
        cellOperation(params.value(QStringLiteral("buttonOperationType")).toLongLong(),
                      params.value(QStringLiteral("cell")).value<QObject *>());
}

void ECExchangeRightsListViewController::cellOperation(qint64 type, QObject *cell)
{
    // The callback can reach several lists with the same status, so the cell must also lie inside
    // this page's table. The cast gives null for a null object or another kind of cell.
    auto *row = qobject_cast<ECExchangeRightsHandleTableViewCell *>(cell);
    if (!row || !row->rightsModel() || !tableView()->isAncestorOf(row))
        return;
    // The row is found by the exchange it shows, not by where the cell sat.
    const qsizetype index = m_listViewModel->rowOfExchange(row->rightsModel()->exchangeRightsId);
    if (index < 0)
        return;
    // A copy, so the callback below still acts on the exchange that was tapped if the rows have
    // been reloaded by then.
    const ECExchangeRightsModel exchange = *m_listViewModel->rowAt(index);
    QPointer<ECExchangeRightsListViewController> self(this);
    m_listViewModel->exchangeOperationActionWithLocationType(
        ECRightsOperationViewModel::ListLocation, type, QNIndexPath{0, int(index)},
        [self, type, exchange](quint64 portType, const QString &pageName, const QVariantMap &params) {
            if (!self)
                return;
            // A page port needs only a page to open; a request port goes on to cancelDelivery with
            // the same operation type. Other port types do nothing.
            if (portType == ECRightsOperationViewModel::PagePort)
                self->openPage(pageName, params, exchange);
            else if (portType == ECRightsOperationViewModel::RequestPort)
                self->cancelDelivery(type, exchange);
        });
}

void ECExchangeRightsListViewController::openPage(const QString &pageName, QVariantMap params,
                                                  const ECExchangeRightsModel &exchange)
{
    // The insert replaces a status already in `params`, so the opened page gets this list's
    // status, the one operationCallback compares with.
    params.insert(QStringLiteral("status"), status());
    if (pageName == QLatin1String(ECRightsOperationViewModel::ExchangeShipPage)) {
        // The ship page takes the exchange re-ship only from in-app callers, typed.
        ECOrderSendGoodsSingleController::Args args;
        args.rightsModel = exchange;
        args.store = m_listViewModel->store;
        args.orderNo = QString::number(args.rightsModel.orderNo);
        args.isExchange = params.value(QStringLiteral("isExchange"));
        args.filterType = params.value(QStringLiteral("filterType"));
        args.status = status();
        ECOrderSendGoodsSingleController::open(this, args);
        return;
    }
    QNJumpVCViewModel::viewController(this, pageName, params);
}

void ECExchangeRightsListViewController::cancelDelivery(qint64 type, const ECExchangeRightsModel &exchange)
{
    // The indicator stays up until one of the two completions runs, so both have to hide it. Only
    // success reloads the list.
    showLoading();
    QPointer<ECExchangeRightsListViewController> self(this);
    m_listViewModel->exchangeOperationActionWithLocationType(
        ECRightsOperationViewModel::ListLocation, type, exchange,
        [self](const QVariant &) {
            if (!self)
                return;
            self->hideLoading();
            self->refreshListData();
        },
        [self](const QString &) {
            // Only a failed request is told (by the request service); an answer without its
            // "success" hides the indicator and leaves the row as it was.
            if (self)
                self->hideLoading();
        });
}

int ECExchangeRightsListViewController::tableViewNumberOfRowsInSection(QNTableView *, int)
{
    return int(m_listViewModel->dataList().size());
}

QNTableViewCell *ECExchangeRightsListViewController::tableViewCellForRowAtIndexPath(QNTableView *table,
                                                                                    const QNIndexPath &indexPath)
{
    auto *cell = ECExchangeRightsHandleTableViewCell::cellFromTableView(table);
    cell->status = status();
    // The table needs a cell for whatever row it asks for, so one is returned even when the view
    // model has no such row; it is then given no record.
    if (const auto row = m_listViewModel->rowAt(indexPath.row))
        cell->setBaseModel(row);
    return cell;
}

double ECExchangeRightsListViewController::tableViewHeightForRowAtIndexPath(QNTableView *, const QNIndexPath &indexPath)
{
    return m_listViewModel->calculatorRowHeightWithIndexPath(indexPath);
}

void ECExchangeRightsListViewController::tableViewDidSelectRowAtIndexPath(QNTableView *, const QNIndexPath &indexPath)
{
    // The row can be gone by the time of the tap; then no page opens.
    const auto row = m_listViewModel->rowAt(indexPath.row);
    if (!row)
        return;
    ECExchangeRightsDetailViewController::Args args;
    args.exchangeRightsId = QString::number(row->exchangeRightsId);
    // The detail page gets 0 when the list has no status, the same value it starts with itself.
    args.status = status().isValid() ? status() : QVariant(qint64(0));
    args.indexPath = indexPath;
    args.store = m_listViewModel->store;
    ECExchangeRightsDetailViewController::open(this, args);
}

ECExchangeRightsListViewController::Args ECExchangeRightsListViewController::fromVariantMap(const QVariantMap &, QStringList *taken)
{
    // None of the parameters is used, so the list of taken keys is emptied. Only the current store
    // goes into the arguments.
    if (taken)
        taken->clear();
    return {ECStoreContext::current()};
}

void ECExchangeRightsListViewController::setArgs(const Args &args)
{
    // Without a store in the arguments the view model keeps the one it has.
    if (args.store)
        m_listViewModel->store = *args.store;
}

#include "moc_ECExchangeRightsListViewController.cpp"
