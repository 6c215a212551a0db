#include "ECShoppGuideTaskListModel.h"

#include "moc_ECShoppGuideTaskListModel.cpp"
