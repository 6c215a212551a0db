#include "ECStatisticsShoppGuideResultsListModel.h"

#include "moc_ECStatisticsShoppGuideResultsListModel.cpp"
