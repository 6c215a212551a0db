/*
 * Shows the coupons of one status in a one-section table and passes the tab's settings on to its
 * view model. The setters keep a copy in the list and write the view model at once; viewModel()
 * makes it on first use from those copies. The setters start no load, so status and customer
 * should be set before the first one.
 */
#include "ECMyCustomerCouponsDetailListViewController.h"

#include "ECCustomerDetailStyle.h"
#include "ECMyCustomerCouponsDetailCell.h"
#include "QNTableView.h"

ECMyCustomerCouponsDetailListViewController::ECMyCustomerCouponsDetailListViewController(QWidget *parent)
    : QNBaseGeneralTableController(0, parent)
{
}

ECMyCustomerCouponsDetailListViewController::~ECMyCustomerCouponsDetailListViewController() = default;

MyCustomerCouponsDetailViewModel *ECMyCustomerCouponsDetailListViewController::viewModel()
{
    if (!m_viewModel) {
        m_viewModel = QNBaseViewModel::viewModelWithVC<MyCustomerCouponsDetailViewModel>(this);
        m_viewModel->queryWid = m_queryWid;
        // Still 0 here when the view model is made before setCellStyle, which then overwrites it
        // with the tab's value, such as 2 for used.
        m_viewModel->status = qint64(m_cellStyle);
    }
    return m_viewModel.get();
}

void ECMyCustomerCouponsDetailListViewController::setQueryWid(qint64 wid)
{
    m_queryWid = wid;
    viewModel()->queryWid = wid;
}

void ECMyCustomerCouponsDetailListViewController::setCellStyle(quint64 style)
{
    m_cellStyle = style;
    viewModel()->status = qint64(style);
}

void ECMyCustomerCouponsDetailListViewController::viewDidLoad()
{
    QNBaseGeneralTableController::viewDidLoad();
    QNTableView *table = tableView();
    table->setSeparatorColor(Qt::transparent);
    // A 15-point footer closes the list; it and the viewport take the same theme, so the ground
    // below the last row looks continuous.
    auto *footer = new QWidget;
    ECCustomerDetailStyle::paint(footer, ECCustomerDetailStyle::theme(ECCustomerDetailStyle::kSpacerTheme));
    table->setTableFooterView(footer);
    table->setTableFooterViewHeight(15);
    ECCustomerDetailStyle::paint(table->viewport(), ECCustomerDetailStyle::theme(ECCustomerDetailStyle::kSpacerTheme));
}

ECMyCustomerCouponsDetailCell *ECMyCustomerCouponsDetailListViewController::cellAt(int row)
{
    return qobject_cast<ECMyCustomerCouponsDetailCell *>(tableView()->cellForRowAtIndexPath({0, row}));
}

int ECMyCustomerCouponsDetailListViewController::tableViewNumberOfRowsInSection(QNTableView *, int)
{
    return int(viewModel()->dataList().size());
}

QNTableViewCell *ECMyCustomerCouponsDetailListViewController::tableViewCellForRowAtIndexPath(QNTableView *table,
                                                                                             const QNIndexPath &indexPath)
{
    auto *cell = ECMyCustomerCouponsDetailCell::cellFromTableView<ECMyCustomerCouponsDetailCell>(table);
    cell->cellStyle = m_cellStyle;
    // Copied when the cell is filled, so a name set later shows after the rows are asked for
    // again.
    cell->currencyName = currencyName;
    if (const auto coupon = viewModel()->couponAt(indexPath.row))
        cell->setBaseModel(coupon);
    return cell;
}

double ECMyCustomerCouponsDetailListViewController::tableViewHeightForRowAtIndexPath(QNTableView *, const QNIndexPath &)
{
    return 92;
}

#include "moc_ECMyCustomerCouponsDetailListViewController.cpp"
