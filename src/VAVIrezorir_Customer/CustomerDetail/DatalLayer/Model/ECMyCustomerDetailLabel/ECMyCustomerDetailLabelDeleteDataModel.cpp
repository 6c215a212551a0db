#include "ECMyCustomerDetailLabelDeleteDataModel.h"

#include "moc_ECMyCustomerDetailLabelDeleteDataModel.cpp"
