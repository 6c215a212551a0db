#include "ECExpressDetailInfoModel.h"

#include "moc_ECExpressDetailInfoModel.cpp"
