#include "ECRevisitSettingModel.h"

#include "moc_ECRevisitSettingModel.cpp"
