#include "ECSettlementPayMethodCellAdaptModel.h"

#include "moc_ECSettlementPayMethodCellAdaptModel.cpp"
