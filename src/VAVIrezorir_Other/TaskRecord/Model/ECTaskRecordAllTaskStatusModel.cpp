#include "ECTaskRecordAllTaskStatusModel.h"

#include "moc_ECTaskRecordAllTaskStatusModel.cpp"
