#include "GCMainHotGoodInfoModel.h"

#include "moc_GCMainHotGoodInfoModel.cpp"
