/*
 * Shows the rows its view model has loaded for one customer and reports the total to its creator
 * whenever a load finishes. The constructor gives the customer id to the view model; the table
 * callbacks then read the rows from there.
 */
#include "ECGuideTaskGustomerListController.h"

#include "ECGuideTaskCustomerListPopCell.h"

ECGuideTaskGustomerListController::ECGuideTaskGustomerListController(qint64 customerWid, RefreshBlock block,
                                                                     QWidget *parent)
    : QNBaseGeneralTableController(0, parent)
    , refreshBlock(std::move(block))
{
    viewModel()->customerWid = customerWid;
}

// The list has no parent yet: the caller must give it one or delete it.
ECGuideTaskGustomerListController *ECGuideTaskGustomerListController::initWithCustomerWid(qint64 customerWid,
                                                                                       RefreshBlock block)
{
    return new ECGuideTaskGustomerListController(customerWid, std::move(block));
}

ECGuideTaskGustomerListController::~ECGuideTaskGustomerListController() = default;

// Made on first use, which is already in the constructor.
ECGuideTaskCustomerPopListViewModel *ECGuideTaskGustomerListController::viewModel()
{
    if (!m_viewModel)
        m_viewModel = QNBaseViewModel::viewModelWithVC<ECGuideTaskCustomerPopListViewModel>(this);
    return m_viewModel.get();
}

// Runs for header and footer loads alike, so the block may get the same total again, or 0. The
// base finishes its own work first.
void ECGuideTaskGustomerListController::tableViewDidFinishTriggerHeader(bool isHeader, bool reload)
{
    QNBaseGeneralTableController::tableViewDidFinishTriggerHeader(isHeader, reload);
    if (refreshBlock)
        refreshBlock(viewModel()->totalCount);
}

int ECGuideTaskGustomerListController::tableViewNumberOfRowsInSection(QNTableView *, int)
{
    return int(viewModel()->dataList().size());
}

QNTableViewCell *ECGuideTaskGustomerListController::tableViewCellForRowAtIndexPath(QNTableView *table,
                                                                                   const QNIndexPath &indexPath)
{
    auto *cell = QNBaseTableViewCell::cellFromTableView<ECGuideTaskCustomerListPopCell>(table);
    // Filled on every call, so a cell that showed another row before does not keep its content.
    cell->setBaseModel(viewModel()->rowAt(indexPath.row));
    return cell;
}

double ECGuideTaskGustomerListController::tableViewHeightForRowAtIndexPath(QNTableView *, const QNIndexPath &)
{
    return ECGuideTaskCustomerPopListModel::kRowHeight;
}

#include "moc_ECGuideTaskGustomerListController.cpp"
