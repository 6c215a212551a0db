#include "ECCouponsDetailStoreDataModel.h"

#include "moc_ECCouponsDetailStoreDataModel.cpp"
