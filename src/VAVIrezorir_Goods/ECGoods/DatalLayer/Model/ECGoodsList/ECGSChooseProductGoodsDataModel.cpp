#include "ECGSChooseProductGoodsDataModel.h"

#include "moc_ECGSChooseProductGoodsDataModel.cpp"
