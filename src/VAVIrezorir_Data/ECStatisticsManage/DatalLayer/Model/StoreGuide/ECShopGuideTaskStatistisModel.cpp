#include "ECShopGuideTaskStatistisModel.h"

#include "moc_ECShopGuideTaskStatistisModel.cpp"
