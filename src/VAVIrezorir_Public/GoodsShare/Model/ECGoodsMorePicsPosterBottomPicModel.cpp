#include "ECGoodsMorePicsPosterBottomPicModel.h"

#include "moc_ECGoodsMorePicsPosterBottomPicModel.cpp"
