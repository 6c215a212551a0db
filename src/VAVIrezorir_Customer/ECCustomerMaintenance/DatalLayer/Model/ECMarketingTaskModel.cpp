#include "ECMarketingTaskModel.h"

#include "moc_ECMarketingTaskModel.cpp"
