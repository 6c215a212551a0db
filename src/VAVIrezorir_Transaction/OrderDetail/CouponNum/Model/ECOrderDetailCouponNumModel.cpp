#include "ECOrderDetailCouponNumModel.h"

#include "moc_ECOrderDetailCouponNumModel.cpp"
