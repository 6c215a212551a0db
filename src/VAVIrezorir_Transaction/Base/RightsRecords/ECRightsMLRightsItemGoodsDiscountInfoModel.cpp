#include "ECRightsMLRightsItemGoodsDiscountInfoModel.h"

#include "moc_ECRightsMLRightsItemGoodsDiscountInfoModel.cpp"
