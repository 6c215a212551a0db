#include "ECMyCustomerDetailBookingInfoHeaderModel.h"

#include "moc_ECMyCustomerDetailBookingInfoHeaderModel.cpp"
