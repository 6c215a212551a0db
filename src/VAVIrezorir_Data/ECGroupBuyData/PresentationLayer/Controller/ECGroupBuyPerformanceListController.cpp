#include "ECGroupBuyPerformanceListController.h"

#include "ECGroupBuyDataStyle.h"
#include "ECGroupBuyPerformanceCell.h"
#include "ECGroupBuyPerformanceCell_Cell.h"
#include "ECGroupBuyPerformanceFirstCell.h"
#include "QNTableView.h"

ECGroupBuyPerformanceListController::ECGroupBuyPerformanceListController(QWidget *parent)
    : QNBaseGeneralTableController(1, parent)
{
}

ECGroupBuyPerformanceListController::~ECGroupBuyPerformanceListController() = default;

ECGroupBuyPerformanceListViewModel *ECGroupBuyPerformanceListController::viewModel()
{
    if (!m_viewModel) {
        m_viewModel = QNBaseViewModel::viewModelWithVC<ECGroupBuyPerformanceListViewModel>(this);
        m_viewModel->performanceOrderType = m_performanceOrderType;
    }
    return m_viewModel.get();
}

void ECGroupBuyPerformanceListController::setPerformanceOrderType(quint64 type)
{
    m_performanceOrderType = type;
    viewModel()->performanceOrderType = type;
}

void ECGroupBuyPerformanceListController::viewDidLoad()
{
    QNBaseGeneralTableController::viewDidLoad();
    tableView()->setSeparatorColor(Qt::transparent);
}

void ECGroupBuyPerformanceListController::tableHeaderBeginRefreshing()
{
    if (m_waitForAllowance) {
        m_refreshWaiting = true;
        return;
    }
    QNBaseGeneralTableController::tableHeaderBeginRefreshing();
}

void ECGroupBuyPerformanceListController::allowLoad()
{
    m_waitForAllowance = false;
    if (m_refreshWaiting) {
        m_refreshWaiting = false;
        tableHeaderBeginRefreshing();
    }
}

QNTableViewCell *ECGroupBuyPerformanceListController::cellAt(int row)
{
    return tableView()->cellForRowAtIndexPath({0, row});
}

int ECGroupBuyPerformanceListController::tableViewNumberOfRowsInSection(QNTableView *, int)
{
    return int(viewModel()->nodeViewModel()->dataList().size());
}

QNTableViewCell *ECGroupBuyPerformanceListController::tableViewCellForRowAtIndexPath(QNTableView *table,
                                                                                     const QNIndexPath &indexPath)
{
    const QNTreeNodeModelPtr node = viewModel()->nodeViewModel()->nodeAtRow(indexPath.row);
    if (const auto order = viewModel()->orderAt(indexPath.row)) {
        auto *cell = ECGroupBuyPerformanceCell::cellFromTableView<ECGroupBuyPerformanceCell>(table);
        cell->performanceOrderType = m_performanceOrderType;
        cell->currencySign = m_currencySign;
        cell->setBaseModel(order);
        return cell;
    }
    if (const auto record = viewModel()->rightsAt(indexPath.row)) {
        auto *cell = ECGroupBuyPerformanceCell_Cell::cellFromTableView<ECGroupBuyPerformanceCell_Cell>(table);
        cell->currencySign = m_currencySign;
        cell->setBaseModel(record);
        return cell;
    }
    auto *cell = ECGroupBuyPerformanceFirstCell::cellFromTableView<ECGroupBuyPerformanceFirstCell>(table);
    cell->setCellTitle(node ? node->valueObjc.toString() : QString());
    return cell;
}

double ECGroupBuyPerformanceListController::tableViewHeightForRowAtIndexPath(QNTableView *, const QNIndexPath &indexPath)
{
    using namespace ECGroupBuyDataStyle;
    switch (viewModel()->kindAt(indexPath.row)) {
    case ECGroupBuyPerformanceListViewModel::RowKind::Order:
        return kOrderRowHeight;
    case ECGroupBuyPerformanceListViewModel::RowKind::Rights:
        return viewModel()->rightsAt(indexPath.row)->isEndIndex ? kLastRightsRowHeight : kRightsRowHeight;
    case ECGroupBuyPerformanceListViewModel::RowKind::Month:
        break;
    }
    return kMonthRowHeight;
}

void ECGroupBuyPerformanceListController::tableViewDidSelectRowAtIndexPath(QNTableView *table, const QNIndexPath &indexPath)
{
    table->deselectRowAtIndexPath(indexPath, true);
    // Settlements have no after-sales to show; titles and after-sale rows take no tap.
    if (m_performanceOrderType != 1)
        return;
    if (!viewModel()->orderAt(indexPath.row))
        return;
    QPointer<QNTableView> guarded(table);
    viewModel()->nodeViewModel()->didSelectRowAtIndexPath(
        indexPath, [guarded](const QNTreeNodeModelPtr &, bool, const QList<QNIndexPath> &) {
            if (guarded)
                guarded->reloadData();
        });
}

#include "moc_ECGroupBuyPerformanceListController.cpp"
