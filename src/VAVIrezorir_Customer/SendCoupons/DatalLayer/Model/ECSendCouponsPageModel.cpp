#include "ECSendCouponsPageModel.h"

#include "moc_ECSendCouponsPageModel.cpp"
