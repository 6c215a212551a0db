#include "ECGroupBuyAwardModel.h"

#include "moc_ECGroupBuyAwardModel.cpp"
