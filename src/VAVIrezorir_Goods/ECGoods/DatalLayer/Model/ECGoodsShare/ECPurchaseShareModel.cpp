#include "ECPurchaseShareModel.h"

#include "moc_ECPurchaseShareModel.cpp"
