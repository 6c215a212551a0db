#include "ECOrderBeatchPackageInfoModel.h"

#include "moc_ECOrderBeatchPackageInfoModel.cpp"
