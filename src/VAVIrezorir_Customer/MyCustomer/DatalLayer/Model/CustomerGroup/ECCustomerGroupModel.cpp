#include "ECCustomerGroupModel.h"

#include "moc_ECCustomerGroupModel.cpp"
