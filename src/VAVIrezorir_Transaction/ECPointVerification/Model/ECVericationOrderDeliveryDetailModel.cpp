#include "ECVericationOrderDeliveryDetailModel.h"

#include "moc_ECVericationOrderDeliveryDetailModel.cpp"
