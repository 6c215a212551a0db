#include "ECSettlementTotalGoodsInfoVC.h"

#include "ECSettlementTotalGoodsInfoModel.h"
#include "QNBaseTableViewCell.h"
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

bool ECSettlementTotalGoodsInfoVC::tableViewKeepsCellForRowAtIndexPath(QNTableView *, QNTableViewCell *cell,
                                                                     const QNIndexPath &indexPath)
{
    auto *base = qobject_cast<QNBaseTableViewCell *>(cell);
    const auto &rows = viewModel()->dataList();
    if (!base || indexPath.section != 0 || indexPath.row < 0 || indexPath.row >= rows.size())
        return false;
    const QNBaseModelPtr &row = rows.at(indexPath.row);
    const QNBaseModelPtr shown = base->baseModel();
    if (!row || !shown)
        return false;
    // The goods cell reads its row as a goods record only when the row names it; every row of
    // this module that names it is one (the view model builds them so).
    const auto *newRow = static_cast<const ECSettlementBaseSubModel *>(row.get());
    const auto *oldRow = static_cast<const ECSettlementBaseSubModel *>(shown.get());
    const QLatin1String goodsCell("ECSettlementSingleGoodsCell");
    if (newRow->cellClassName != goodsCell || oldRow->cellClassName != goodsCell
        || cell->reuseIdentifier() != goodsCell)
        return false;
    if (!(*static_cast<const ECSettlementTotalGoodsInfoModel *>(row.get())
          == *static_cast<const ECSettlementTotalGoodsInfoModel *>(shown.get())))
        return false;
    base->keepBaseModel(row);
    return true;
}

#include "moc_ECSettlementTotalGoodsInfoVC.cpp"
