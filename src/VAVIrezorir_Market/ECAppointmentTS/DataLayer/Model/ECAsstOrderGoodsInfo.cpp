#include "ECAsstOrderGoodsInfo.h"

#include "moc_ECAsstOrderGoodsInfo.cpp"
