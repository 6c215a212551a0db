#include "ECTaskFailedFilterModel.h"

#include "moc_ECTaskFailedFilterModel.cpp"
