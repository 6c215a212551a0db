#include "ECExpressInfoModel.h"

#include "moc_ECExpressInfoModel.cpp"
