#include "ECCustomerModifyIntegralAccountInfoDataModel.h"

#include "moc_ECCustomerModifyIntegralAccountInfoDataModel.cpp"
