#include "DeleteMerchantCouponDataModel.h"

#include "moc_DeleteMerchantCouponDataModel.cpp"
