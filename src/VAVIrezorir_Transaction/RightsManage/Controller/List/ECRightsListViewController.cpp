/*
 * Shows one list of after-sale cases and keeps each row in step with what happens to its case.
 * Page events enter through operationCallback and row buttons through
 * rightsHandleWithOperationType; both hand work to the view model, whose answers return in
 * callbacks that first check the page still exists. Between those steps a case travels as its id,
 * and its row index is looked up again. A case read again, by itself or after an operation, ends
 * in refreshListEachItemWithRightsModel, while changes that cannot be pinned to one row go to
 * beginPullRefresh.
 */
#include "ECRightsListViewController.h"

#include "ECRightsDetailViewController.h"
#include "ECRightsHandleTableViewCell.h"
#include "QNJumpVCViewModel.h"
#include "QNModelMapper.h"
#include "QNNavigationViewController.h"
#include "QNRefreshControl.h"

#include <QMetaObject>
#include <QPointer>

namespace {

// The record events: each names its case by the record it carries.
bool rlvcIsRecordEvent(const QString &type)
{
    // Of the two batch events only batchRightsHandleOne belongs here; batchRightsHandleAll names
    // no single case and reloads the list.
    return type == QLatin1String("refuseRights") || type == QLatin1String("listRefreshOneItem")
           || type == QLatin1String("batchRightsHandleOne");
}
} // namespace

// The view model made here has no status yet, but it keeps m_listViewModel non-null, which
// status(), types() and setArgs() rely on without checking.
ECRightsListViewController::ECRightsListViewController(QWidget *parent)
    : QNBaseGeneralTableController(0, parent),
      m_listViewModel(ECRightsListViewModel::initWithVC(this, QVariant(), QVariant()))
{
}

ECRightsListViewController::~ECRightsListViewController() = default;

// Replaces the constructor's view model, which is destroyed by the assignment, so no pointer to
// the first one may be kept. The store is set before the page is handed out, ahead of any load.
// The page comes back without a parent: the caller has to give it an owner.
ECRightsListViewController *ECRightsListViewController::initWithStatus(const QVariant &status, const QVariant &types,
                                                                      const ECStoreContext &store)
{
    auto *page = new ECRightsListViewController;
    page->m_listViewModel = ECRightsListViewModel::initWithVC(page, status, types);
    page->m_listViewModel->store = store;
    return page;
}

void ECRightsListViewController::viewDidLoad()
{
    QNBaseGeneralTableController::viewDidLoad();
    tableView()->setSeparatorColor(Qt::transparent);
}

void ECRightsListViewController::beginPullRefresh()
{
    // A reload asked for while one runs (a filter applied during a pull) is sent anyway: the
    // header would ignore it, and the running answer, which the view model now drops as stale,
    // would show the list without it.
    QNRefreshHeader *header = tableView()->refreshHeader();
    // The other branch names the base class on purpose: this class overrides
    // tableHeaderBeginRefreshing to do nothing, so an unqualified call would start no reload.
    if (header && header->isRefreshing())
        loadData(true);
    else
        QNBaseGeneralTableController::tableHeaderBeginRefreshing();
}

void ECRightsListViewController::filtrateReloadData()
{
    // This is the one place where the picks reach the view model, so assigning the page's field
    // alone changes nothing. If no picks were ever handed in, a null pointer is passed on.
    m_listViewModel->orderManageTypesModel = orderManageTypesModel;
    beginPullRefresh();
}

void ECRightsListViewController::searchListWithSearchKey(const QString &searchKey, qint64 searchType)
{
    if (searchKey.isEmpty())
        return;
    m_searchKey = searchKey;
    m_listViewModel->searchKey = searchKey;
    m_listViewModel->searchType = searchType;
    beginPullRefresh();
}

void ECRightsListViewController::operationCallback(const QVariantMap &params)
{
    // Every list on the stack hears a page's event; only the list of the sender's tab acts.
    if (!m_listViewModel->acceptsEvent(params))
        return;
    // An event without a type, or with one not listed below, falls through every branch and
    // changes nothing.
    const QString type = params.value(QStringLiteral("operationType")).toString();
    if (rlvcIsRecordEvent(type)) {
        const QVariant record = params.value(QStringLiteral("rightsModel"));
        // The exact type is required: canConvert alone would also let through another type that
        // has a registered converter. A missing "rightsModel" gives an invalid variant and ends
        // here too.
        if (!record.canConvert<ECRightsModel>() || record.metaType() != QMetaType::fromType<ECRightsModel>())
            return;
        // Only the id is taken from the sender's record; the row is filled from a fresh read, not
        // from what the sender held.
        requestEachRightsInfoWithRightsId(record.value<ECRightsModel>().rightsId);
    } else if (type == QLatin1String("listRefreshAllItem") || type == QLatin1String("batchRightsHandleAll")) {
        beginPullRefresh();
    } else if (type == QLatin1String("cellOperationAction")) {
        rightsHandleWithOperationType(params.value(QStringLiteral("buttonOperationType")).toLongLong(),
                                      params.value(QStringLiteral("cell")).value<QObject *>());
    } else if (type == QLatin1String("commomRefresh")) {
        // The sender's index path may be stale (the list reloaded since it was opened): the row
        // is the one showing the event's case now, if any.
        const qint64 rightsId = QNModelMapper::textOf(params.value(QStringLiteral("rightsId"))).toLongLong();
        // Missing or non-numeric text converts to 0, so 0 counts as no case. Looking for the row
        // first avoids a request for a case this list does not show.
        if (rightsId != 0 && m_listViewModel->rowOfRights(rightsId) >= 0)
            requestEachRightsInfoWithRightsId(rightsId);
    }
}

void ECRightsListViewController::rightsHandleWithOperationType(qint64 type, QObject *cell)
{
    auto *row = qobject_cast<ECRightsHandleTableViewCell *>(cell);
    // The cast gives null for a missing cell or one of another class. The ancestor check drops a
    // cell sitting in another list's table, which matters because one event can reach several
    // lists.
    if (!row || !row->rightsModel() || !tableView()->isAncestorOf(row))
        return;
    // The row is found by the case it shows, not by where the cell sat.
    const qint64 rightsId = row->rightsModel()->rightsId;
    const qsizetype index = m_listViewModel->rowOfRights(rightsId);
    if (index < 0)
        return;
    // The callback gets the id, not the index, because rows can move before it runs: a case at row
    // 3 is at row 4 once another is inserted above it, and the id still finds it.
    QPointer<ECRightsListViewController> self(this);
    m_listViewModel->operationActionWithLocationType(
        ECRightsOperationViewModel::ListLocation, type, QNIndexPath{0, int(index)},
        [self, type, rightsId](quint64 portType, const QString &pageName, const QVariantMap &params) {
            if (self)
                self->operationActionWithPortType(portType, pageName, params, type, rightsId);
        });
}

void ECRightsListViewController::operationActionWithPortType(quint64 portType, const QString &pushVCName,
                                                             QVariantMap params, qint64 operationType,
                                                             qint64 rightsId)
{
    // A page that is pushed gets this list's status and types, replacing any values already under
    // those keys, so that events it sends back can match this list. Any other port type does
    // nothing.
    if (portType == ECRightsOperationViewModel::PagePort) {
        params.insert(QStringLiteral("status"), status());
        params.insert(QStringLiteral("types"), types());
        QNJumpVCViewModel::viewController(this, pushVCName, params);
    } else if (portType == ECRightsOperationViewModel::RequestPort) {
        operationActionWithOperationType(operationType, rightsId);
    }
}

void ECRightsListViewController::operationActionWithOperationType(qint64 operationType, qint64 rightsId)
{
    const qsizetype index = m_listViewModel->rowOfRights(rightsId);
    if (index < 0)
        return;
    // A copy is taken so that the request does not depend on a row that a reload may replace
    // meanwhile.
    const ECRightsModel source = *m_listViewModel->rowAt(index);
    // Each showLoading is paired with one hideLoading in the success callback and one in the
    // failure callback. The returns above come before it; one added after it would leave the
    // indicator up.
    showLoading();
    QPointer<ECRightsListViewController> self(this);
    m_listViewModel->operationActionWithLocationType(
        ECRightsOperationViewModel::ListLocation, operationType, source,
        [self, rightsId](const ECRightsOperationViewModel::OperationResult &result) {
            if (!self)
                return;
            self->hideLoading();
            if (result.change == ECRightsOperationViewModel::RowChange::Reload) {
                // Done on the server but not read again: the row cannot be trusted any more.
                self->beginPullRefresh();
                return;
            }
            // An answer with neither a reload nor a record only ends the loading state; the row
            // stays as it was.
            if (result.rightsModel)
                self->refreshListEachItemWithRightsModel(*result.rightsModel, rightsId);
        },
        [self](const QString &) {
            // The network layer showed the message; the row stays as it was.
            if (self)
                self->hideLoading();
        });
}

void ECRightsListViewController::requestEachRightsInfoWithRightsId(qint64 rightsId)
{
    showLoading();
    QPointer<ECRightsListViewController> self(this);
    m_listViewModel->rightsInfoWithRightsId(
        rightsId,
        [self, rightsId](const ECRightsModel &fresh) {
            if (!self)
                return;
            self->hideLoading();
            self->refreshListEachItemWithRightsModel(fresh, rightsId);
        },
        [self](const QString &) {
            if (self)
                self->hideLoading();
        });
}

// The row is searched under sourceRightsId, the id it had when the request went out, not under the
// id in the fresh record. If a reload has removed the case by then, the answer is dropped.
void ECRightsListViewController::refreshListEachItemWithRightsModel(const ECRightsModel &rightsModel,
                                                                    qint64 sourceRightsId)
{
    const qsizetype index = m_listViewModel->rowOfRights(sourceRightsId);
    if (index < 0)
        return;
    QPointer<ECRightsListViewController> self(this);
    const QNIndexPath path{0, int(index)};
    // The view model decides whether the case stays: 1 means its row is filled again, any other
    // value that it is removed. This page only animates the table; the rows themselves are the
    // view model's to change.
    m_listViewModel->handleRefreshListWithRightsModel(rightsModel, path, [self, rightsModel, path](int kept) {
        if (!self)
            return;
        if (kept == 1) {
            // Every detail page open on the stack shows the case as it is now.
            if (QNNavigationViewController *nav = QNNavigationViewController::navigationControllerOf(self)) {
                for (QWidget *page : nav->viewControllers()) {
                    if (auto *detail = qobject_cast<ECRightsDetailViewController *>(page))
                        detail->setRightsModel(rightsModel);
                }
            }
            // Only that row is filled again, fading in; the others stay as they are.
            self->tableView()->reloadRowsAtIndexPaths({path}, QNTableView::RowAnimation::Fade);
            return;
        }
        self->tableView()->deleteRowsAtIndexPaths({path}, QNTableView::RowAnimation::Fade);
    });
}

int ECRightsListViewController::tableViewNumberOfRowsInSection(QNTableView *, int)
{
    return int(m_listViewModel->dataList().size());
}

QNTableViewCell *ECRightsListViewController::tableViewCellForRowAtIndexPath(QNTableView *table,
                                                                            const QNIndexPath &indexPath)
{
    auto *cell = ECRightsHandleTableViewCell::cellFromTableView(table);
    // Status, types and currency sign are set ahead of the record, so they are in place when
    // setBaseModel runs. An index without a row still returns a cell, since the table needs one.
    cell->status = status();
    cell->types = types();
    cell->currencySign = m_listViewModel->store.currencySign;
    if (const auto row = m_listViewModel->rowAt(indexPath.row))
        cell->setBaseModel(row);
    return cell;
}

double ECRightsListViewController::tableViewHeightForRowAtIndexPath(QNTableView *, const QNIndexPath &indexPath)
{
    return m_listViewModel->calculatorRowHeightWithIndexPath(indexPath);
}

void ECRightsListViewController::tableViewDidSelectRowAtIndexPath(QNTableView *, const QNIndexPath &indexPath)
{
    const auto row = m_listViewModel->rowAt(indexPath.row);
    if (!row)
        return;
    // The detail page gets the id and a copy of the record as the row shows it now. Status and
    // types go along so that its later events can be matched to this list.
    ECRightsDetailViewController::Args args;
    args.rightsId = QString::number(row->rightsId);
    args.rightsModel = *row;
    args.status = status();
    args.types = types();
    args.indexPath = indexPath;
    args.store = m_listViewModel->store;
    ECRightsDetailViewController::open(this, args);
}

// No key is read from the map, and clearing `taken` tells the caller that none was used.
ECRightsListViewController::Args ECRightsListViewController::fromVariantMap(const QVariantMap &, QStringList *taken)
{
    if (taken)
        taken->clear();
    return {ECStoreContext::current()};
}

void ECRightsListViewController::setArgs(const Args &args)
{
    // Without a store the view model keeps the one it has. Nothing is loaded here.
    if (args.store)
        m_listViewModel->store = *args.store;
}

#include "moc_ECRightsListViewController.cpp"
