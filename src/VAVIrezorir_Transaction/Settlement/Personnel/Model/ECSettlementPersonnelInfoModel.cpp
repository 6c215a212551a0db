#include "ECSettlementPersonnelInfoModel.h"

#include "moc_ECSettlementPersonnelInfoModel.cpp"
