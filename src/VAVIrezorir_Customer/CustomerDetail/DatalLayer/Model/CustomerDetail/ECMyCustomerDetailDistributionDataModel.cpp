#include "ECMyCustomerDetailDistributionDataModel.h"

#include "moc_ECMyCustomerDetailDistributionDataModel.cpp"
