#include "ECNRGoodsStockUpdateModel.h"

#include "moc_ECNRGoodsStockUpdateModel.cpp"
