#pragma once
// The discount module's one row: the head line "优惠总额" whose sub-rows (its `content`) are the
// discounts the server applied, as the common fold cell shows them. Value; main thread.

#include "ECSettlementBaseSubModel.h"
#include "QNCommonCellModel.h"

struct ECSettlementTotalDiscountRowModel : ECSettlementBaseSubModel
{
    Q_GADGET

public:
    QNCommonCellModelPtr head;
};
