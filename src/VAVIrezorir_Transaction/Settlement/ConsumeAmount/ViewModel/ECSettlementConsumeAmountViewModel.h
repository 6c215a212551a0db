#pragma once
// Rows of the consume amount module: the amount charged and, when the server says part of it
// takes no discount, that part. Read-only; counter-billing answers give no rows. Owned by its
// module; main thread.

#include "ECSettlementBaseSubViewModel.h"

class ECSettlementConsumeAmountViewModel : public ECSettlementBaseSubViewModel
{
    Q_OBJECT
public:
    static constexpr double kRowHeight = 50;

    Q_INVOKABLE explicit ECSettlementConsumeAmountViewModel(QObject *parent = nullptr);

protected:
    void configureConsumeSettlementData(ECConsumeSettlementResponseModel *model) override;
};
