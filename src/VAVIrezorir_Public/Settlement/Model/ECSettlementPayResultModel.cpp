#include "ECSettlementPayResultModel.h"

#include "moc_ECSettlementPayResultModel.cpp"
