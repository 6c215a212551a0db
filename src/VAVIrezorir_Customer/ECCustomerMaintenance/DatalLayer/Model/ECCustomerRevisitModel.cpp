#include "ECCustomerRevisitModel.h"

#include "moc_ECCustomerRevisitModel.cpp"
