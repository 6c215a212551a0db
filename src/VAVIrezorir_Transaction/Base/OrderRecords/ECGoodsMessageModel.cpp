#include "ECGoodsMessageModel.h"

#include "moc_ECGoodsMessageModel.cpp"
