#include "ECOBConfirmOrderBizInfoModel.h"

#include "moc_ECOBConfirmOrderBizInfoModel.cpp"
