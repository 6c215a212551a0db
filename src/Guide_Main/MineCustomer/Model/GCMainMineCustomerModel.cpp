#include "GCMainMineCustomerModel.h"

#include "moc_GCMainMineCustomerModel.cpp"
