#include "ECStatisticsDataOverIndicatorssModel.h"

#include "moc_ECStatisticsDataOverIndicatorssModel.cpp"
