#include "ECGoodsMultiPosterModel.h"

#include "moc_ECGoodsMultiPosterModel.cpp"
