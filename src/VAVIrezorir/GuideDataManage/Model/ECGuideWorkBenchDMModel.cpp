#include "ECGuideWorkBenchDMModel.h"

#include "moc_ECGuideWorkBenchDMModel.cpp"
