#include "ECRightsRefundAccountInfoModel.h"

#include "moc_ECRightsRefundAccountInfoModel.cpp"
