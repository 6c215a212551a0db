#include "ECGoodsStockUpdateModel.h"

#include "moc_ECGoodsStockUpdateModel.cpp"
