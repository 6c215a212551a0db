#include "ECExpressAddressListViewController.h"

ECExpressAddressListViewController::ECExpressAddressListViewController(QWidget *parent)
    : QNBaseGeneralTableController(0, parent)
{
}

ECExpressAddressListViewController::~ECExpressAddressListViewController() = default;

ECExpressAddressListViewModel *ECExpressAddressListViewController::viewModel()
{
    if (!m_viewModel)
        m_viewModel = QNBaseViewModel::viewModelWithVC<ECExpressAddressListViewModel>(this);
    return m_viewModel.get();
}

void ECExpressAddressListViewController::editInfo(const ECSelectExpressModel &model)
{
    if (didEditCellBlock)
        didEditCellBlock(model);
}

int ECExpressAddressListViewController::tableViewNumberOfRowsInSection(QNTableView *, int)
{
    return int(viewModel()->dataList().size());
}

QNTableViewCell *ECExpressAddressListViewController::tableViewCellForRowAtIndexPath(QNTableView *tableView,
                                                                                    const QNIndexPath &indexPath)
{
    auto *cell = QNBaseTableViewCell::cellFromTableView<ECOBExpressCell>(tableView);
    cell->delegate = this;
    cell->setBaseModel(viewModel()->dataList().value(indexPath.row));
    return cell;
}

double ECExpressAddressListViewController::tableViewHeightForRowAtIndexPath(QNTableView *tableView,
                                                                           const QNIndexPath &indexPath)
{
    const QNBaseModelPtr row = viewModel()->dataList().value(indexPath.row);
    if (!row)
        return ECOBExpressCell::EstimatedHeight;
    // Measured once per row and kept on the row.
    if (row->cellHeight < 0)
        row->cellHeight = ECOBExpressCell::heightFor(*std::static_pointer_cast<ECSelectExpressModel>(row),
                                                     tableView ? tableView->width() : width());
    return row->cellHeight;
}

void ECExpressAddressListViewController::tableViewDidSelectRowAtIndexPath(QNTableView *tableView,
                                                                         const QNIndexPath &indexPath)
{
    tableView->deselectRowAtIndexPath(indexPath, false);
    const QNBaseModelPtr row = viewModel()->dataList().value(indexPath.row);
    if (row && didSelectCellBlock)
        didSelectCellBlock(*std::static_pointer_cast<ECSelectExpressModel>(row));
}

#include "moc_ECExpressAddressListViewController.cpp"
