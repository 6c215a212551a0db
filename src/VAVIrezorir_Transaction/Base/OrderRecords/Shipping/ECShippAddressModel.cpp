#include "ECShippAddressModel.h"

#include "moc_ECShippAddressModel.cpp"
