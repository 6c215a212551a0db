#include "ECCustomerCluesDataModel.h"

#include "moc_ECCustomerCluesDataModel.cpp"
