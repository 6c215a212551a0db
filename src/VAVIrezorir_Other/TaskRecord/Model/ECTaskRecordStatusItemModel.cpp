#include "ECTaskRecordStatusItemModel.h"

#include "moc_ECTaskRecordStatusItemModel.cpp"
