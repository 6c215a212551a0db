#include "ECInventoryDetailModel.h"

#include "moc_ECInventoryDetailModel.cpp"
