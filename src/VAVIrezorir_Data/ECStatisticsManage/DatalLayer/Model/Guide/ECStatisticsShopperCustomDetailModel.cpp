#include "ECStatisticsShopperCustomDetailModel.h"

#include "moc_ECStatisticsShopperCustomDetailModel.cpp"
