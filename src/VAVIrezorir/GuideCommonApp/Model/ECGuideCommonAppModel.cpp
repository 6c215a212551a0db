#include "ECGuideCommonAppModel.h"

#include "moc_ECGuideCommonAppModel.cpp"
