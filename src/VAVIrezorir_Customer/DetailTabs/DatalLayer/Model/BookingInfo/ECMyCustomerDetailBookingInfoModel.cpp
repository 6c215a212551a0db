#include "ECMyCustomerDetailBookingInfoModel.h"

#include "moc_ECMyCustomerDetailBookingInfoModel.cpp"
