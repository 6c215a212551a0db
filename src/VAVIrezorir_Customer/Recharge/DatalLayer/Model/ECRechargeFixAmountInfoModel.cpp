#include "ECRechargeFixAmountInfoModel.h"

#include "moc_ECRechargeFixAmountInfoModel.cpp"
