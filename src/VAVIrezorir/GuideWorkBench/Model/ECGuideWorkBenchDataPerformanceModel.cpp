#include "ECGuideWorkBenchDataPerformanceModel.h"

#include "moc_ECGuideWorkBenchDataPerformanceModel.cpp"
