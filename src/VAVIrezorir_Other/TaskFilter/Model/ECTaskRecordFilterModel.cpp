#include "ECTaskRecordFilterModel.h"

#include "moc_ECTaskRecordFilterModel.cpp"
