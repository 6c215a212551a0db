#include "ECRightsGoodsModel.h"

#include "moc_ECRightsGoodsModel.cpp"
