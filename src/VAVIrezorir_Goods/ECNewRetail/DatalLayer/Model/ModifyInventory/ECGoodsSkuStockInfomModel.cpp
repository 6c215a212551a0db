#include "ECGoodsSkuStockInfomModel.h"

#include "moc_ECGoodsSkuStockInfomModel.cpp"
