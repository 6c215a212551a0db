#include "ECWaterMarkModel.h"

#include "moc_ECWaterMarkModel.cpp"
