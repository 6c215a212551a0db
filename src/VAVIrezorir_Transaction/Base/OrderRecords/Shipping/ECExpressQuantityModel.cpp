#include "ECExpressQuantityModel.h"

#include "moc_ECExpressQuantityModel.cpp"
