#include "ECRightsRightsAddressInfoModel.h"

#include "moc_ECRightsRightsAddressInfoModel.cpp"
