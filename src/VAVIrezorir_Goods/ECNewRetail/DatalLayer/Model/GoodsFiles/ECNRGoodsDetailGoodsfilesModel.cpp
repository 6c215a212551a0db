#include "ECNRGoodsDetailGoodsfilesModel.h"

#include "moc_ECNRGoodsDetailGoodsfilesModel.cpp"
