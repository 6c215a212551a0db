#include "ECGSCreatGoodsDetailModel.h"

#include "moc_ECGSCreatGoodsDetailModel.cpp"
