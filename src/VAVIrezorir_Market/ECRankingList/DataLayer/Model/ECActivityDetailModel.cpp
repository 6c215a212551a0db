#include "ECActivityDetailModel.h"

#include "moc_ECActivityDetailModel.cpp"
