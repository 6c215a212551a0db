#include "ECSettlementTotalGoodsInfoModel.h"

#include "moc_ECSettlementTotalGoodsInfoModel.cpp"
