#include "ECSettlementPaymentMethodModel.h"

#include "moc_ECSettlementPaymentMethodModel.cpp"
