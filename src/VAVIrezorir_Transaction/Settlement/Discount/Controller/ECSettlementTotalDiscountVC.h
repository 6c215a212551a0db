#pragma once
// The settlement's discount summary module: one foldable row, "优惠总额" over the discounts the
// server applied. Folding reports the edit "totalDiscount" so the page lays its modules out
// again; the information button beside the title (member discount only) opens the explanation
// sheet. Created by the settlement page by class name; GUI thread.

#include "ECSettlementBaseSubViewController.h"
#include "ECSettlementTotalDiscountViewModel.h"

class ECSettlementTotalDiscountVC : public ECSettlementBaseSubViewController
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit ECSettlementTotalDiscountVC(QWidget *parent = nullptr);

    ECSettlementBaseSubViewModel *viewModel() override;
    ECSettlementTotalDiscountViewModel *discountViewModel();

    QNTableViewCell *tableViewCellForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;

private:
    void didTapRow();
    void showDiscountDescription();
};
