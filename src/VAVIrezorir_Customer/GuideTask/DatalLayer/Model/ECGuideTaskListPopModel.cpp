#include "ECGuideTaskListPopModel.h"

#include "moc_ECGuideTaskListPopModel.cpp"
