#include "ECNRGoodsListManagerViewModel.h"

#include "moc_ECNRGoodsListManagerViewModel.cpp"
