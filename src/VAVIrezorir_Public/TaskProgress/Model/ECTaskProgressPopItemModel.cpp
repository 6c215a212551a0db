#include "ECTaskProgressPopItemModel.h"

#include "moc_ECTaskProgressPopItemModel.cpp"
