#include "ECSettlementDeductionInfoModel.h"

#include "moc_ECSettlementDeductionInfoModel.cpp"
