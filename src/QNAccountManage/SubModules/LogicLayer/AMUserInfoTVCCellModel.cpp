#include "AMUserInfoTVCCellModel.h"

#include "moc_AMUserInfoTVCCellModel.cpp"
