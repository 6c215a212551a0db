#include "ECCustomerRemarksDataModel.h"

#include "moc_ECCustomerRemarksDataModel.cpp"
