#include "ECOpenMemeberGroupUnitValueFieldInfoModel.h"

#include "moc_ECOpenMemeberGroupUnitValueFieldInfoModel.cpp"
