#include "ECTaskFailedInfoModel.h"

#include "moc_ECTaskFailedInfoModel.cpp"
