#include "ECSelectExpressModel.h"

#include "moc_ECSelectExpressModel.cpp"
