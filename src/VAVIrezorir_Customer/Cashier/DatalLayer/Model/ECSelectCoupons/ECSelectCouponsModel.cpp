#include "ECSelectCouponsModel.h"

#include "moc_ECSelectCouponsModel.cpp"
