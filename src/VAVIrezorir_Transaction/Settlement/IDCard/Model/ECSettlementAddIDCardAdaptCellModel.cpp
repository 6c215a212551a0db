#include "ECSettlementAddIDCardAdaptCellModel.h"

#include "moc_ECSettlementAddIDCardAdaptCellModel.cpp"
