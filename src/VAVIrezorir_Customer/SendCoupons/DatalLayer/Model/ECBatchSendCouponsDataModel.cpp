#include "ECBatchSendCouponsDataModel.h"

#include "moc_ECBatchSendCouponsDataModel.cpp"
