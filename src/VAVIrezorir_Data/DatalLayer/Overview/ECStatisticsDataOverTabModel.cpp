#include "ECStatisticsDataOverTabModel.h"

#include "moc_ECStatisticsDataOverTabModel.cpp"
