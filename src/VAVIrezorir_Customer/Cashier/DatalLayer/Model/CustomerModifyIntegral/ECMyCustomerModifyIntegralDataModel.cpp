#include "ECMyCustomerModifyIntegralDataModel.h"

#include "moc_ECMyCustomerModifyIntegralDataModel.cpp"
