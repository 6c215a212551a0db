#include "ECMyCustomerDetailLabelDataModel.h"

#include "moc_ECMyCustomerDetailLabelDataModel.cpp"
