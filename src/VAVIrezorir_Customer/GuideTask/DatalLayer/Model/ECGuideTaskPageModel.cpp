#include "ECGuideTaskPageModel.h"

#include "moc_ECGuideTaskPageModel.cpp"
