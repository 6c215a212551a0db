#include "ECNRGoodsMarketingActivitiesListModel.h"

#include "moc_ECNRGoodsMarketingActivitiesListModel.cpp"
