#include "ECGuideMerchantInfoModel.h"

#include "moc_ECGuideMerchantInfoModel.cpp"
