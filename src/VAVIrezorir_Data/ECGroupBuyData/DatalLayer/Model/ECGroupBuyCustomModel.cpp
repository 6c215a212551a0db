#include "ECGroupBuyCustomModel.h"

#include "moc_ECGroupBuyCustomModel.cpp"
