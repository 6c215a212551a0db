#include "ECTransactionDetailsDataModel.h"

#include "moc_ECTransactionDetailsDataModel.cpp"
