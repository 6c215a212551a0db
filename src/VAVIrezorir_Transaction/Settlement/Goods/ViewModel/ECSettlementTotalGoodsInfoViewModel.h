#pragma once
// Rows of the goods module from a counter-billing answer: the count header, one row per goods
// and per gift, and the goods total. A consume answer gives no rows. Owned by its module; main
// thread.

#include "ECSettlementBaseSubViewModel.h"

class ECSettlementTotalGoodsInfoViewModel : public ECSettlementBaseSubViewModel
{
    Q_OBJECT
public:
    static constexpr double kHeaderHeight = 50;
    static constexpr double kFooterHeight = 50;
    static constexpr double kLastGoodsHeight = 80;
    static constexpr double kGoodsHeight = 82.5;

    Q_INVOKABLE explicit ECSettlementTotalGoodsInfoViewModel(QObject *parent = nullptr);

protected:
    void configureOpenBillSettlementData(ECOBSettlementTotalModel *model) override;
};
