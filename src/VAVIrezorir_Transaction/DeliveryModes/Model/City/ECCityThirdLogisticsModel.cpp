#include "ECCityThirdLogisticsModel.h"

#include "moc_ECCityThirdLogisticsModel.cpp"
