#include "ECRechargeResponseModel.h"

#include "moc_ECRechargeResponseModel.cpp"
