#include "ECSelectCouponsSumModel.h"

#include "moc_ECSelectCouponsSumModel.cpp"
