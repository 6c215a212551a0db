#include "ECStatisticsDataOverGoodsModel.h"

#include "moc_ECStatisticsDataOverGoodsModel.cpp"
