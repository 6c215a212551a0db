#include "ECGroupBuyShareModel.h"

#include "moc_ECGroupBuyShareModel.cpp"
