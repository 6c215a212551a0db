#pragma once
// The consume amount module of the consume settlement page: the amount charged and the part
// that takes no discount. It reports no edits. GUI thread; a child of its page.

#include "ECSettlementBaseSubViewController.h"
#include "ECSettlementConsumeAmountViewModel.h"

class ECSettlementConsumeAmountVC : public ECSettlementBaseSubViewController
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit ECSettlementConsumeAmountVC(QWidget *parent = nullptr);

    ECSettlementConsumeAmountViewModel *viewModel() override;
};
