#include "ECGuideWorkBenchScanModel.h"

#include "moc_ECGuideWorkBenchScanModel.cpp"
