#include "ECStatisticsStaticGuideFiltrateCycleModel.h"

#include "moc_ECStatisticsStaticGuideFiltrateCycleModel.cpp"
