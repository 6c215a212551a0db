#include "ECSettlementOrderParamsModel.h"

#include "moc_ECSettlementOrderParamsModel.cpp"
