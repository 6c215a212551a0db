#include "ECOpenBillSearchTypeModel.h"

#include "moc_ECOpenBillSearchTypeModel.cpp"
