#include "ECTaskRecordOrderByListItemModel.h"

#include "moc_ECTaskRecordOrderByListItemModel.cpp"
