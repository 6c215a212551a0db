#include "ECGoodsMorePicModel.h"

#include "moc_ECGoodsMorePicModel.cpp"
