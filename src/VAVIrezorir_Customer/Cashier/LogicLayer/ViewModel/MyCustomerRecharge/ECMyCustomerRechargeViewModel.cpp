#include "ECMyCustomerRechargeViewModel.h"

#include "moc_ECMyCustomerRechargeViewModel.cpp"
