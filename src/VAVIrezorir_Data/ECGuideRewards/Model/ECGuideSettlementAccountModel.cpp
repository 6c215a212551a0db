#include "ECGuideSettlementAccountModel.h"

#include "moc_ECGuideSettlementAccountModel.cpp"
