#include "ECWorkBenchGroupBuyHeaderModel.h"

#include "moc_ECWorkBenchGroupBuyHeaderModel.cpp"
