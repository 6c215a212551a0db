#include "ECWorkBenchModel.h"

#include "moc_ECWorkBenchModel.cpp"
