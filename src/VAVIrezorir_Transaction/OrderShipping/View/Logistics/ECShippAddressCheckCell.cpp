#include "ECShippAddressCheckCell.h"

#include "moc_ECShippAddressCheckCell.cpp"
