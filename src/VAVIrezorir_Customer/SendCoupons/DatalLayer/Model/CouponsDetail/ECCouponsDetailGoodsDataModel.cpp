#include "ECCouponsDetailGoodsDataModel.h"

#include "moc_ECCouponsDetailGoodsDataModel.cpp"
