#include "ECPerformanceOrderFilterModel.h"

#include "moc_ECPerformanceOrderFilterModel.cpp"
