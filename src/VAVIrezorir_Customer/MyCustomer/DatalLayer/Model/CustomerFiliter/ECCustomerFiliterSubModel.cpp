#include "ECCustomerFiliterSubModel.h"

#include "moc_ECCustomerFiliterSubModel.cpp"
