#include "ECTSGoodsCombinationModel.h"

#include "moc_ECTSGoodsCombinationModel.cpp"
