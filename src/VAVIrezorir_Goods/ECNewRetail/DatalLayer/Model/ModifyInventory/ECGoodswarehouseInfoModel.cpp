#include "ECGoodswarehouseInfoModel.h"

#include "moc_ECGoodswarehouseInfoModel.cpp"
