#include "ECPerformanceOrderListModel.h"

#include "moc_ECPerformanceOrderListModel.cpp"
