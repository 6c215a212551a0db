#include "ECSettlementPayParamModel.h"

#include "moc_ECSettlementPayParamModel.cpp"
