#include "ECGSDeliveryTypeModel.h"

#include "moc_ECGSDeliveryTypeModel.cpp"
