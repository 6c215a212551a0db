#pragma once
// The settlement's goods module: the goods and gifts of the order between a count header and a
// total footer, without separator lines. It takes no input and reports no edits. Created by the
// settlement page by class name; GUI thread.

#include "ECSettlementBaseSubViewController.h"
#include "ECSettlementTotalGoodsInfoViewModel.h"

class ECSettlementTotalGoodsInfoVC : public ECSettlementBaseSubViewController
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit ECSettlementTotalGoodsInfoVC(QWidget *parent = nullptr);

    ECSettlementBaseSubViewModel *viewModel() override;
    // Every settlement answer maps the goods anew; a goods row in view that shows the same line
    // keeps its cell (and takes the new record), so an answer that changes a total or a coupon
    // does not refill and repaint fifty goods rows.
    bool tableViewKeepsCellForRowAtIndexPath(QNTableView *tableView, QNTableViewCell *cell,
                                             const QNIndexPath &indexPath) override;

protected:
    void configureTableView() override;
};
