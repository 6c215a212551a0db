#include "ECStatisticsShoppGuideProgressModel.h"

#include "moc_ECStatisticsShoppGuideProgressModel.cpp"
