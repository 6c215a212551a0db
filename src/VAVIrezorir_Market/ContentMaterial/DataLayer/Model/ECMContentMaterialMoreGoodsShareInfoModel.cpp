#include "ECMContentMaterialMoreGoodsShareInfoModel.h"

#include "moc_ECMContentMaterialMoreGoodsShareInfoModel.cpp"
