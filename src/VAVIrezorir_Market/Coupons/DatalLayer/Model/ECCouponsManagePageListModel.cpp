#include "ECCouponsManagePageListModel.h"

#include "moc_ECCouponsManagePageListModel.cpp"
