#include "ECCityThirdLogisticsItemModel.h"

#include "moc_ECCityThirdLogisticsItemModel.cpp"
