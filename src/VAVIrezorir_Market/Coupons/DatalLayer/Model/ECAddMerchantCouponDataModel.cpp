#include "ECAddMerchantCouponDataModel.h"

#include "moc_ECAddMerchantCouponDataModel.cpp"
