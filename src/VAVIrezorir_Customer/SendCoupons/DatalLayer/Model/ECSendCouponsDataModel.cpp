#include "ECSendCouponsDataModel.h"

#include "moc_ECSendCouponsDataModel.cpp"
