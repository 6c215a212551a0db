/*
 * Supplies the consume amount view model to the shared settlement module base, which keeps it
 * through ensureViewModel.
 */
#include "ECSettlementConsumeAmountVC.h"

ECSettlementConsumeAmountVC::ECSettlementConsumeAmountVC(QWidget *parent)
    : ECSettlementBaseSubViewController(parent)
{
}

ECSettlementConsumeAmountViewModel *ECSettlementConsumeAmountVC::viewModel()
{
    return ensureViewModel<ECSettlementConsumeAmountViewModel>();
}

#include "moc_ECSettlementConsumeAmountVC.cpp"
