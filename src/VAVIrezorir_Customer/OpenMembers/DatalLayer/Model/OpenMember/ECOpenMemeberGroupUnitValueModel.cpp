#include "ECOpenMemeberGroupUnitValueModel.h"

#include "moc_ECOpenMemeberGroupUnitValueModel.cpp"
