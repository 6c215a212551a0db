#include "ECNRGoodsMarketingActivitiesModel.h"

#include "moc_ECNRGoodsMarketingActivitiesModel.cpp"
