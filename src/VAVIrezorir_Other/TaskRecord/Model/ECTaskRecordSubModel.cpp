#include "ECTaskRecordSubModel.h"

#include "moc_ECTaskRecordSubModel.cpp"
