#include "ECSprovinDetailDataModel.h"

#include "moc_ECSprovinDetailDataModel.cpp"
