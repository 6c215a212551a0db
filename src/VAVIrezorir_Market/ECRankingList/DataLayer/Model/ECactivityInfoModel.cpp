#include "ECactivityInfoModel.h"

#include "moc_ECactivityInfoModel.cpp"
