/*
 * Shows the log of one insurance policy in a table, with the policy number and the loaded entries
 * both held by a lazily made view model. The number must be in place before setupLoadData() sends
 * the query. Success reloads the table, which then asks the methods below for count, heights and
 * cells out of dataList; failure only shows a message. Named parameters are first collected in
 * Args, then applied by setArgs().
 */
#include "ECFreightInsuranceListViewController.h"

#include "ECFreightInsuranceListCell.h"
#include "PZLoadingView.h"

#include <QPointer>
#include "QNHandOffMap.h"
#include "QNPageOpen.h"

ECFreightInsuranceListViewController::ECFreightInsuranceListViewController(QWidget *parent)
    : ECOrderRecordSheetViewController(QStringLiteral("运费险"), false, parent)
{
}

ECFreightInsuranceListViewController::~ECFreightInsuranceListViewController() = default;

ECFreightInsuranceListViewModel *ECFreightInsuranceListViewController::viewModel()
{
    // Made once and owned by the page; later calls return the same object, which is how the number
    // set earlier reaches the query.
    if (!m_viewModel)
        m_viewModel = QNBaseViewModel::viewModelWithVC<ECFreightInsuranceListViewModel>(this);
    return m_viewModel.get();
}

ECFreightInsuranceListViewController *
ECFreightInsuranceListViewController::showFreightInsuranceListViewControllerWithInsuranceNo(const QString &insuranceNo)
{
    auto *page = new ECFreightInsuranceListViewController;
    page->setInsuranceNo(insuranceNo);
    // The number is set before this call, since opening the page is what starts the load.
    page->show();
    if (!page->isPresented()) {
        delete page;
        return nullptr;
    }
    return page;
}

void ECFreightInsuranceListViewController::setupLoadData()
{
    // Held weakly by both callbacks, so an answer arriving after the page's destruction is
    // ignored.
    QPointer<ECFreightInsuranceListViewController> self(this);
    PZLoadingView::showLoading(this);
    viewModel()->queryFreightInsuranceInfoSuccessBlock(
        [self](const QList<QNBaseModelPtr> &) {
            if (!self)
                return;
            PZLoadingView::hideLoading(self);
            self->tableView()->reloadData();
        },
        [self](const QString &message) {
            if (!self)
                return;
            self->toast(message);
            PZLoadingView::hideLoading(self);
        });
}

int ECFreightInsuranceListViewController::tableViewNumberOfRowsInSection(QNTableView *, int)
{
    return int(viewModel()->dataList().size());
}

QNTableViewCell *ECFreightInsuranceListViewController::tableViewCellForRowAtIndexPath(QNTableView *table,
                                                                                      const QNIndexPath &path)
{
    auto *cell = QNBaseTableViewCell::cellFromTableView<ECFreightInsuranceListCell>(table);
    // Must come before fill(), which reads the row from the cell's index path to choose the name's
    // colour.
    cell->setIndexPath(path);
    // With 4 entries, row 3 is the last and loses both its downward line and its separator; the
    // other rows get them shown again.
    const bool last = path.row == int(viewModel()->dataList().size()) - 1;
    cell->bottomFlowLineView()->setHidden(last);
    cell->bottomLineView()->setHidden(last);
    if (const ECFreightInsuranceListModel *entry = viewModel()->entryAt(path.row))
        cell->fill(*entry);
    return cell;
}

double ECFreightInsuranceListViewController::tableViewHeightForRowAtIndexPath(QNTableView *, const QNIndexPath &path)
{
    // A row outside the loaded entries yields null and takes no height. Otherwise the page's own
    // width is passed on, and heightWithModel() takes the side margins off.
    const ECFreightInsuranceListModel *entry = viewModel()->entryAt(path.row);
    return entry ? ECFreightInsuranceListCell::heightWithModel(*entry, width()) : 0;
}

ECFreightInsuranceListViewController::Args ECFreightInsuranceListViewController::fromVariantMap(const QVariantMap &params, QStringList *taken)
{
    Args args;
    QNHandOffMap map(params);
    map.take("insuranceNo", args.insuranceNo);
    // The caller may pass null when it doesn't need to know which keys were used.
    if (taken)
        *taken = map.taken();
    return args;
}

QStringList ECFreightInsuranceListViewController::handOffParameters(const QVariantMap &params)
{
    return qnHandOffParameters(this, params);
}

void ECFreightInsuranceListViewController::setArgs(const Args &args)
{
    // Only a value that was handed over is applied, so a missing key cannot clear a number set
    // before.
    if (args.insuranceNo)
        setInsuranceNo(*args.insuranceNo);
}

#include "moc_ECFreightInsuranceListViewController.cpp"
