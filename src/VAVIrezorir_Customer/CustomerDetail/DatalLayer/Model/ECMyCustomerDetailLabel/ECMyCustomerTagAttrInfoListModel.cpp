#include "ECMyCustomerTagAttrInfoListModel.h"

#include "moc_ECMyCustomerTagAttrInfoListModel.cpp"
