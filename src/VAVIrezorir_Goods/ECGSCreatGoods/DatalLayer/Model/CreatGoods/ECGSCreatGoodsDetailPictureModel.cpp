#include "ECGSCreatGoodsDetailPictureModel.h"

#include "moc_ECGSCreatGoodsDetailPictureModel.cpp"
