#include "ECTaskRecordTaskDetailModel.h"

#include "moc_ECTaskRecordTaskDetailModel.cpp"
