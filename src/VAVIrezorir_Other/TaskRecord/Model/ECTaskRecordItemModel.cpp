#include "ECTaskRecordItemModel.h"

#include "moc_ECTaskRecordItemModel.cpp"
