#include "ECSettlementTotalDiscountRowModel.h"

#include "moc_ECSettlementTotalDiscountRowModel.cpp"
