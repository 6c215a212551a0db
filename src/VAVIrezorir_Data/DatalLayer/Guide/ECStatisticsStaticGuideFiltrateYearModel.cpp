#include "ECStatisticsStaticGuideFiltrateYearModel.h"

#include "moc_ECStatisticsStaticGuideFiltrateYearModel.cpp"
