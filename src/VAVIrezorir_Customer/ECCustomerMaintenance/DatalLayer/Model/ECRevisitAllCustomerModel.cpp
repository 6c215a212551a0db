#include "ECRevisitAllCustomerModel.h"

#include "moc_ECRevisitAllCustomerModel.cpp"
