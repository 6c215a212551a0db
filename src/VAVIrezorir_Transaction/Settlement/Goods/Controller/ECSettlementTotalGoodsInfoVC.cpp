#include "ECSettlementTotalGoodsInfoVC.h"

#include "QNTableView.h"

ECSettlementTotalGoodsInfoVC::ECSettlementTotalGoodsInfoVC(QWidget *parent)
    : ECSettlementBaseSubViewController(parent)
{
}

ECSettlementBaseSubViewModel *ECSettlementTotalGoodsInfoVC::viewModel()
{
    return ensureViewModel<ECSettlementTotalGoodsInfoViewModel>();
}

void ECSettlementTotalGoodsInfoVC::configureTableView()
{
    ECSettlementBaseSubViewController::configureTableView();
    tableView()->setSeparatorColor(Qt::transparent);
}
