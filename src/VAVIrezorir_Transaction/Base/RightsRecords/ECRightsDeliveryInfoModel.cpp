#include "ECRightsDeliveryInfoModel.h"

#include "moc_ECRightsDeliveryInfoModel.cpp"
