#include "ECGuideTaskListPageViewModel.h"

#include "moc_ECGuideTaskListPageViewModel.cpp"
