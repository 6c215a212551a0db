#include "ECGroupBuyGoodsSortModel.h"

#include "moc_ECGroupBuyGoodsSortModel.cpp"
