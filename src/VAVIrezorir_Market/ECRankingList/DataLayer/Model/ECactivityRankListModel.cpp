#include "ECactivityRankListModel.h"

#include "moc_ECactivityRankListModel.cpp"
