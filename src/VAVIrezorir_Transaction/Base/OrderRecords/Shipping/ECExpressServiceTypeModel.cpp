#include "ECExpressServiceTypeModel.h"

#include "moc_ECExpressServiceTypeModel.cpp"
