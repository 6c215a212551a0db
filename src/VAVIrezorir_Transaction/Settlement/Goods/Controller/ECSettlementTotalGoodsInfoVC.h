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

protected:
    void configureTableView() override;
};
