#include "QNMWBScanTypeModel.h"

#include "moc_QNMWBScanTypeModel.cpp"
