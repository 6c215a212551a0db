#include "ECRightsKeyValueInfoModel.h"

#include "moc_ECRightsKeyValueInfoModel.cpp"
