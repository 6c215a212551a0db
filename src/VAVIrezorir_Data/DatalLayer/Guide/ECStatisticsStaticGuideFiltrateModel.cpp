#include "ECStatisticsStaticGuideFiltrateModel.h"

#include "moc_ECStatisticsStaticGuideFiltrateModel.cpp"
