/*
 * Lists one kind of order and lets cellStyle decide which: the page's number becomes the view
 * model's isGoods flag. Kind and customer are held here as well as in the view model, which is
 * made on first use from these copies and then updated by the setters. The setters start no load,
 * so a change takes effect with the next request.
 */
#include "ECTransactionDetailsListViewController.h"

#include "ECCustomerDetailStyle.h"
#include "ECTransactionDetailsCell.h"
#include "QNTableView.h"

ECTransactionDetailsListViewController::ECTransactionDetailsListViewController(QWidget *parent)
    : QNBaseGeneralTableController(0, parent)
{
}

ECTransactionDetailsListViewController::~ECTransactionDetailsListViewController() = default;

ECTransactionDetailsViewModel *ECTransactionDetailsListViewController::viewModel()
{
    if (!m_viewModel) {
        m_viewModel = QNBaseViewModel::viewModelWithVC<ECTransactionDetailsViewModel>(this);
        m_viewModel->queryWid = m_queryWid;
        m_viewModel->isGoods = m_cellStyle == 0;
    }
    return m_viewModel.get();
}

void ECTransactionDetailsListViewController::setCellStyle(quint64 style)
{
    m_cellStyle = style;
    // Any style other than 0 selects consume orders, so 1 and 5 act alike; viewModel() applies the
    // same test and the two must agree.
    viewModel()->isGoods = style == 0;
}

void ECTransactionDetailsListViewController::setQueryWid(qint64 wid)
{
    m_queryWid = wid;
    viewModel()->queryWid = wid;
}

void ECTransactionDetailsListViewController::viewDidLoad()
{
    QNBaseGeneralTableController::viewDidLoad();
    QNTableView *table = tableView();
    table->setSeparatorColor(Qt::transparent);
    auto *strip = new QWidget;
    ECCustomerDetailStyle::paint(strip, ECCustomerDetailStyle::theme(ECCustomerDetailStyle::kSpacerTheme));
    table->setTableHeaderView(strip);
    table->setTableHeaderViewHeight(15);
}

ECTransactionDetailsCell *ECTransactionDetailsListViewController::cellAt(int row)
{
    // Null when the table gives no cell of this type for the row.
    return qobject_cast<ECTransactionDetailsCell *>(tableView()->cellForRowAtIndexPath({0, row}));
}

int ECTransactionDetailsListViewController::tableViewNumberOfRowsInSection(QNTableView *, int)
{
    return int(viewModel()->dataList().size());
}

QNTableViewCell *ECTransactionDetailsListViewController::tableViewCellForRowAtIndexPath(QNTableView *table,
                                                                                        const QNIndexPath &indexPath)
{
    auto *cell = ECTransactionDetailsCell::cellFromTableView<ECTransactionDetailsCell>(table);
    // Style and sign are assigned before the record is bound; a row index without a record leaves
    // the binding out.
    cell->cellStyle = m_cellStyle;
    cell->currencySign = currencySign;
    if (const auto record = viewModel()->recordAt(indexPath.row))
        cell->setBaseModel(record);
    return cell;
}

double ECTransactionDetailsListViewController::tableViewHeightForRowAtIndexPath(QNTableView *, const QNIndexPath &)
{
    return 98;
}

#include "moc_ECTransactionDetailsListViewController.cpp"
