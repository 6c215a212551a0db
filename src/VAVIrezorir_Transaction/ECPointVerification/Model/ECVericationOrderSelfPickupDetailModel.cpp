#include "ECVericationOrderSelfPickupDetailModel.h"

#include "moc_ECVericationOrderSelfPickupDetailModel.cpp"
