#include "ECPerformanceGoodModel.h"

#include "moc_ECPerformanceGoodModel.cpp"
