#include "ECRechargeConfirmOrderBizInfoModel.h"

#include "moc_ECRechargeConfirmOrderBizInfoModel.cpp"
