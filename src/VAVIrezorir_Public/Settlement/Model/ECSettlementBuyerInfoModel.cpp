#include "ECSettlementBuyerInfoModel.h"

#include "moc_ECSettlementBuyerInfoModel.cpp"
