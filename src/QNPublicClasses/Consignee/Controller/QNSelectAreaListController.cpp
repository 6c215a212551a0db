#include "QNSelectAreaListController.h"

#include "QNRefreshControl.h"
#include "QNRegionStyle.h"
#include "QNSelectAreaListCell.h"

QNSelectAreaListController::QNSelectAreaListController(qint64 areaListType, QWidget *parent)
    : QNBaseGeneralTableController(0, parent), m_areaListType(areaListType)
{
}

QNSelectAreaListController::~QNSelectAreaListController() = default;

QNAreasViewModel *QNSelectAreaListController::viewModel()
{
    if (!m_viewModel) {
        m_viewModel = QNBaseViewModel::viewModelWithVC<QNAreasViewModel>(this);
        m_viewModel->areaListType = m_areaListType;
    }
    return m_viewModel.get();
}

void QNSelectAreaListController::viewDidLoad()
{
    m_hasLoad = true;
    QNBaseGeneralTableController::viewDidLoad(); // starts the first refresh
}

void QNSelectAreaListController::changeReload()
{
    if (!m_hasLoad)
        return; // loads on first display
    viewModel()->stAreaModel.reset();
    viewModel()->dataList().clear();
    tableView()->reloadData();
    // A page shown a moment ago may still be ending its first (parentless) refresh; the header
    // would ignore a second start then, and the new parent's rows would never be asked for.
    QNRefreshHeader *header = tableView()->refreshHeader();
    if (header && header->isRefreshing())
        tableViewDidTriggerHeaderRefresh();
    else
        tableHeaderBeginRefreshing();
}

void QNSelectAreaListController::resetData()
{
    if (!m_hasLoad)
        return;
    viewModel()->stAreaModel.reset();
    viewModel()->dataList().clear();
    tableView()->reloadData();
}

int QNSelectAreaListController::tableViewNumberOfRowsInSection(QNTableView *, int)
{
    return int(viewModel()->dataList().size());
}

QNTableViewCell *QNSelectAreaListController::tableViewCellForRowAtIndexPath(QNTableView *table,
                                                                           const QNIndexPath &indexPath)
{
    auto *cell = QNBaseTableViewCell::cellFromTableView<QNSelectAreaListCell>(table);
    const auto area = viewModel()->areaAt(indexPath.row);
    cell->setBaseModel(viewModel()->dataList().value(indexPath.row));
    const auto &chosen = viewModel()->stAreaModel;
    cell->setIsSelect(area && chosen && chosen->areaCode == area->areaCode);
    return cell;
}

double QNSelectAreaListController::tableViewHeightForRowAtIndexPath(QNTableView *, const QNIndexPath &)
{
    return QNRegionStyle::kRowHeight;
}

void QNSelectAreaListController::tableViewDidSelectRowAtIndexPath(QNTableView *table, const QNIndexPath &indexPath)
{
    table->deselectRowAtIndexPath(indexPath, true);
    // The row is taken by value: the block may reload this very list.
    const auto area = viewModel()->areaAt(indexPath.row);
    if (!area)
        return;
    auto &chosen = viewModel()->stAreaModel;
    if (!chosen || chosen->areaCode != area->areaCode) {
        chosen = *area;
        table->reloadData();
    }
    if (m_selectAreaBlock)
        m_selectAreaBlock(*area);
}

double QNSelectAreaListController::verticalOffsetForEmptyDataSet(QNTableView *table)
{
    // Centred on the page rather than on the table.
    return height() / 2.0 - table->mapTo(this, QPoint(0, 0)).y() - table->height() / 2.0;
}

#include "moc_QNSelectAreaListController.cpp"
