#include "ECSettlementBaseSubModel.h"

#include "moc_ECSettlementBaseSubModel.cpp"
