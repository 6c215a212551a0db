#include "ECPerformanceOrderModel.h"

#include "moc_ECPerformanceOrderModel.cpp"
