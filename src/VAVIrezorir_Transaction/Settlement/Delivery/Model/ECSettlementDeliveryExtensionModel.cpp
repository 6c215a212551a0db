#include "ECSettlementDeliveryExtensionModel.h"

#include "moc_ECSettlementDeliveryExtensionModel.cpp"
