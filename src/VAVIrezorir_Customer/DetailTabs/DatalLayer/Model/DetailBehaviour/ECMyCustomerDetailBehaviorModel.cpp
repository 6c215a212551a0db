#include "ECMyCustomerDetailBehaviorModel.h"

#include "moc_ECMyCustomerDetailBehaviorModel.cpp"
