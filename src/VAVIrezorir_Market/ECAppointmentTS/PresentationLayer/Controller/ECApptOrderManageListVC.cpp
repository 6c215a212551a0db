/*
 * Answers the table from the view model's groups and rows, and opens the detail page, the handling
 * sheet and the associated-order page. Those callbacks carry the order number and lead back to
 * refreshOrder, which looks up the row's present place and reads that one order again. Reloads of
 * the whole list go through tableHeaderBeginRefreshing, either directly from the owner or from
 * showEvent when a flag was left on a hidden tab.
 */
#include "ECApptOrderManageListVC.h"

#include "ECAppointmentStyle.h"
#include "ECApptDisposeVC.h"
#include "ECApptOrderDetailVC.h"
#include "ECApptOrderListCell.h"
#include "ECApptOrderListSectionView.h"
#include "ECAssociatedOrderListVC.h"
#include "ECAsstOrderListViewModel.h"
#include "QNJumpVCViewModel.h"
#include "QNRefreshControl.h"
#include "QNTableView.h"

#include <QPointer>

ECApptOrderManageListVC::ECApptOrderManageListVC(QWidget *parent)
    : QNBaseGeneralTableController(0, parent)
{
}

ECApptOrderManageListVC::~ECApptOrderManageListVC() = default;

// Created on first call, which lets the owning page set type, search text, sort and filter before
// this list has loaded.
ECApptOrderListViewModel *ECApptOrderManageListVC::viewModel()
{
    if (!m_viewModel)
        m_viewModel = QNBaseViewModel::viewModelWithVC<ECApptOrderListViewModel>(this);
    return m_viewModel.get();
}

void ECApptOrderManageListVC::viewDidLoad()
{
    // The first refresh starts while the base loads: the tab's status is in place before it.
    viewModel()->status = listType;
    QNBaseGeneralTableController::viewDidLoad();
    namespace S = ECAppointmentStyle;
    tableView()->setSeparatorColor(Qt::transparent);
    S::setBackground(tableView(), S::hex(S::kPageGrey));
}

void ECApptOrderManageListVC::showEvent(QShowEvent *event)
{
    QNBaseGeneralTableController::showEvent(event);
    // A tab shown with neither flag set keeps its rows; flags left by both a sort and a filter
    // change cost one reload.
    if (isFillter || isTypeFillter)
        tableHeaderBeginRefreshing();
}

void ECApptOrderManageListVC::tableHeaderBeginRefreshing()
{
    // Cleared before loading, so the next showEvent does not repeat this reload.
    isFillter = false;
    isTypeFillter = false;
    // listType is a public field its owner may change, so it is copied again for each reload.
    viewModel()->status = listType;
    // A reload asked for while one runs (a sort picked during a pull) is sent anyway; the view
    // model drops the older answer.
    QNRefreshHeader *header = tableView()->refreshHeader();
    if (header && header->isRefreshing())
        loadData(true);
    else
        QNBaseGeneralTableController::tableHeaderBeginRefreshing();
}

int ECApptOrderManageListVC::numberOfSectionsInTableView(QNTableView *)
{
    return viewModel()->groupCount();
}

int ECApptOrderManageListVC::tableViewNumberOfRowsInSection(QNTableView *, int section)
{
    const ECApptOrderListDataInfoPtr group = viewModel()->groupAt(section);
    // A section the view model no longer has answers zero rows.
    return group ? int(group->reserveOrderList.size()) : 0;
}

QNTableViewCell *ECApptOrderManageListVC::tableViewCellForRowAtIndexPath(QNTableView *table, const QNIndexPath &indexPath)
{
    auto *cell = QNBaseTableViewCell::cellFromTableView<ECApptOrderListCell>(table);
    const ECApptOrderListSubDataInfoPtr row = viewModel()->rowAt(indexPath);
    cell->loadDataWith(row);
    // The number is copied, not the index path, because rows may move before the button is tapped.
    const qint64 reserveOrderId = row ? row->reserveOrderId : 0;
    QPointer<ECApptOrderManageListVC> self(this);
    // Assigned each time the cell is filled, so a reused cell acts for the order it shows now and
    // not for its previous one.
    cell->disposeCallBack = [self, reserveOrderId] {
        if (self)
            self->disposeOrder(reserveOrderId);
    };
    return cell;
}

double ECApptOrderManageListVC::tableViewHeightForRowAtIndexPath(QNTableView *, const QNIndexPath &indexPath)
{
    const ECApptOrderListSubDataInfoPtr row = viewModel()->rowAt(indexPath);
    // The height depends on the row's content; the fixed height only stands in for a missing row.
    return row ? ECApptOrderListCell::heightFor(*row) : ECAppointmentStyle::kRowHeight;
}

double ECApptOrderManageListVC::tableViewHeightForHeaderInSection(QNTableView *, int)
{
    return ECAppointmentStyle::kSectionHeaderHeight;
}

double ECApptOrderManageListVC::tableViewHeightForFooterInSection(QNTableView *, int)
{
    return ECAppointmentStyle::kSectionFooterHeight;
}

QWidget *ECApptOrderManageListVC::tableViewViewForHeaderInSection(QNTableView *table, int section)
{
    const ECApptOrderListDataInfoPtr group = viewModel()->groupAt(section);
    if (!group)
        return nullptr;
    // Refills a header view the table has released, and builds a new one only when none can be
    // reused.
    if (auto *reused = qobject_cast<ECApptOrderListSectionView *>(table->dequeueReusableHeaderFooterViewWithIdentifier(
            QString::fromLatin1(ECApptOrderListSectionView::kReuseIdentifier)))) {
        reused->loadDate(group->headerText(), group->count);
        return reused;
    }
    return ECApptOrderListSectionView::loadSectionViewWithDate(group->headerText(), group->count);
}

void ECApptOrderManageListVC::tableViewDidSelectRowAtIndexPath(QNTableView *, const QNIndexPath &indexPath)
{
    const ECApptOrderListSubDataInfoPtr row = viewModel()->rowAt(indexPath);
    if (!row)
        return;
    auto *detail = new ECApptOrderDetailVC;
    // The fields are set before the push, since the detail page loads its data at start.
    detail->store = store;
    detail->type = row->status;
    detail->reserveOrderId = row->reserveOrderId;
    const qint64 reserveOrderId = row->reserveOrderId;
    QPointer<ECApptOrderManageListVC> self(this);
    // Runs when the user leaves the detail by its back item; only this order is read again, so the
    // list keeps its pages.
    detail->refreshCallBack = [self, reserveOrderId] {
        if (self)
            self->refreshOrder(reserveOrderId);
    };
    QNJumpVCViewModel::pushPage(this, detail, true);
}

// Does nothing when the order has left the list, for example after a reload.
void ECApptOrderManageListVC::disposeOrder(qint64 reserveOrderId)
{
    if (!viewModel()->indexPathOfReserveOrderId(reserveOrderId))
        return;
    auto *sheet = new ECApptDisposeVC;
    sheet->store = store;
    sheet->viewModel()->reserveOrderId = reserveOrderId;
    QPointer<ECApptOrderManageListVC> self(this);
    sheet->clickCallBack = [self, reserveOrderId](int code) {
        if (!self)
            return;
        // The sheet's code picks the next step: 2 reads the order again, 4 opens the
        // associated-order page, and 0 or 5 does nothing.
        if (code >= 1 && code <= 3)
            self->refreshOrder(reserveOrderId);
        else if (code == 4)
            self->disposeClickCallBack(reserveOrderId);
    };
    sheet->show();
}

void ECApptOrderManageListVC::disposeClickCallBack(qint64 reserveOrderId)
{
    // Looked up again because the list may have been reloaded while the sheet was up.
    const std::optional<QNIndexPath> where = viewModel()->indexPathOfReserveOrderId(reserveOrderId);
    if (!where)
        return;
    const ECApptOrderListSubDataInfoPtr row = viewModel()->rowAt(*where);
    auto *page = new ECAssociatedOrderListVC;
    page->store = store;
    page->viewModel()->queryWid = row->queryWid;
    page->viewModel()->storeId = row->storeId;
    page->viewModel()->reserveOrderId = row->reserveOrderId;
    QPointer<ECApptOrderManageListVC> self(this);
    // Runs after the associated-order page reports its operation, and finds the row afresh.
    page->operateCallBack = [self, reserveOrderId] {
        if (self)
            self->refreshOrder(reserveOrderId);
    };
    QNJumpVCViewModel::pushPage(this, page, true);
}

// An order no longer listed is skipped without a request.
void ECApptOrderManageListVC::refreshOrder(qint64 reserveOrderId)
{
    const std::optional<QNIndexPath> where = viewModel()->indexPathOfReserveOrderId(reserveOrderId);
    if (where)
        refreshListModel(viewModel()->rowAt(*where), *where);
}

void ECApptOrderManageListVC::refreshListModel(const ECApptOrderListSubDataInfoPtr &row, const QNIndexPath &indexPath)
{
    if (!row)
        return;
    QPointer<ECApptOrderManageListVC> self(this);
    // The index path is the row's place when the request is sent, so callers should look it up
    // just before, as refreshOrder does.
    viewModel()->operateFinishDisposeListModelWithReserveOrderId(
        row->reserveOrderId, indexPath,
        [self](int) {
            if (self)
                self->tableView()->reloadData();
        },
        [](const QString &) {
            // The network layer showed the message; the table stays as it was.
        });
}

#include "moc_ECApptOrderManageListVC.cpp"
