#include "ECRightsMerchantsLaunchedCreateCashierModel.h"

#include "moc_ECRightsMerchantsLaunchedCreateCashierModel.cpp"
