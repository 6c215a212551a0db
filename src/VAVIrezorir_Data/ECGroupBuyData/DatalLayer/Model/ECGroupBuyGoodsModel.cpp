#include "ECGroupBuyGoodsModel.h"

#include "moc_ECGroupBuyGoodsModel.cpp"
