#include "ECStatisticsShoppGuideCommonModel.h"

#include "moc_ECStatisticsShoppGuideCommonModel.cpp"
