#include "ECPrintReceiptModel.h"

#include "moc_ECPrintReceiptModel.cpp"
