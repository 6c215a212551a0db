/*
 * Shows an order's receipt extensions in a table backed by a view model made on first use. The
 * order number is kept in that view model, so it has to be set before setupLoadData() sends the
 * request. A successful answer reloads the table, whose row count, heights and cells are read from
 * the same dataList. Values handed over by name pass through Args before they reach the view
 * model.
 */
#include "ECExtendTrackingListViewController.h"

#include "ECExtendedTrackingListCell.h"
#include "PZLoadingView.h"

#include <QPointer>
#include "QNHandOffMap.h"
#include "QNPageOpen.h"

ECExtendTrackingListViewController::ECExtendTrackingListViewController(QWidget *parent)
    : ECOrderRecordSheetViewController(QStringLiteral("收货延长跟踪"), true, parent)
{
}

ECExtendTrackingListViewController::~ECExtendTrackingListViewController() = default;

ECExtendTrackingListViewModel *ECExtendTrackingListViewController::viewModel()
{
    // Even the orderNo accessors come through here, so setting the number on a new page already
    // creates the view model. The page keeps ownership; callers get a borrowed pointer.
    if (!m_viewModel)
        m_viewModel = QNBaseViewModel::viewModelWithVC<ECExtendTrackingListViewModel>(this);
    return m_viewModel.get();
}

ECExtendTrackingListViewController *
ECExtendTrackingListViewController::showExtendTrackingListViewControllerWithOrderNo(const QString &orderNo)
{
    auto *page = new ECExtendTrackingListViewController;
    page->setOrderNo(orderNo);
    page->show();
    // A page that was not presented has no one else to free it, so it is deleted here and callers
    // must check for null.
    if (!page->isPresented()) {
        delete page;
        return nullptr;
    }
    return page;
}

void ECExtendTrackingListViewController::setupLoadData()
{
    // The callbacks may run after the page is gone; the QPointer then reads null and they return
    // without touching it.
    QPointer<ECExtendTrackingListViewController> self(this);
    PZLoadingView::showLoading(this);
    viewModel()->queryDelayReceivedRecordSuccessBlock(
        [self](const QList<QNBaseModelPtr> &) {
            if (!self)
                return;
            PZLoadingView::hideLoading(self);
            self->tableView()->reloadData();
        },
        [self](const QString &message) {
            if (!self)
                return;
            // The table is not reloaded on failure; only the message appears and the loading view
            // goes.
            self->toast(message);
            PZLoadingView::hideLoading(self);
        });
}

int ECExtendTrackingListViewController::tableViewNumberOfRowsInSection(QNTableView *, int)
{
    return int(viewModel()->dataList().size());
}

QNTableViewCell *ECExtendTrackingListViewController::tableViewCellForRowAtIndexPath(QNTableView *table,
                                                                                    const QNIndexPath &path)
{
    auto *cell = QNBaseTableViewCell::cellFromTableView<ECExtendedTrackingListCell>(table);
    cell->setIndexPath(path);
    // No line leaves the last dot: with 3 records, row 2 hides it. It is set both ways for each
    // row, so a cell used again for another row doesn't keep the old state.
    cell->bottomFlowLineView()->setHidden(path.row == int(viewModel()->dataList().size()) - 1);
    if (const ECExtendTrackingListModel *record = viewModel()->recordAt(path.row))
        cell->fill(*record);
    return cell;
}

double ECExtendTrackingListViewController::tableViewHeightForRowAtIndexPath(QNTableView *table, const QNIndexPath &path)
{
    // Measured at the viewport's width because the wrapping, and so the height, depends on it. A
    // row without a record gets height 0.
    const ECExtendTrackingListModel *record = viewModel()->recordAt(path.row);
    return record ? ECExtendedTrackingListCell::heightForRecord(*record, table->viewport()->width()) : 0;
}

ECExtendTrackingListViewController::Args ECExtendTrackingListViewController::fromVariantMap(const QVariantMap &params, QStringList *taken)
{
    Args args;
    QNHandOffMap map(params);
    map.take("orderNo", args.orderNo);
    if (taken)
        *taken = map.taken();
    return args;
}

QStringList ECExtendTrackingListViewController::handOffParameters(const QVariantMap &params)
{
    return qnHandOffParameters(this, params);
}

void ECExtendTrackingListViewController::setArgs(const Args &args)
{
    // An absent key leaves the number alone, while a key present with an empty string does
    // overwrite it.
    if (args.orderNo)
        setOrderNo(*args.orderNo);
}

#include "moc_ECExtendTrackingListViewController.cpp"
