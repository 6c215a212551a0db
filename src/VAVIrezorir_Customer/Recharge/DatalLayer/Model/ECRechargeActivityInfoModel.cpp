#include "ECRechargeActivityInfoModel.h"

#include "moc_ECRechargeActivityInfoModel.cpp"
