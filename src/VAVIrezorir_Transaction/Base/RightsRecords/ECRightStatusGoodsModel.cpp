#include "ECRightStatusGoodsModel.h"

#include "moc_ECRightStatusGoodsModel.cpp"
