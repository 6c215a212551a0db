#include "ECPrintSettingModel.h"

#include "moc_ECPrintSettingModel.cpp"
