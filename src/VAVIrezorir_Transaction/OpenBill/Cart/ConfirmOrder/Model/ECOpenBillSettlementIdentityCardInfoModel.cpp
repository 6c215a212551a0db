#include "ECOpenBillSettlementIdentityCardInfoModel.h"

#include "moc_ECOpenBillSettlementIdentityCardInfoModel.cpp"
