#include "MyCustomerCouponsDetailDataModel.h"

#include "moc_MyCustomerCouponsDetailDataModel.cpp"
