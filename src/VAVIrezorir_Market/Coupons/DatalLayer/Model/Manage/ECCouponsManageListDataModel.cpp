#include "ECCouponsManageListDataModel.h"

#include "moc_ECCouponsManageListDataModel.cpp"
