#include "ECTaskDetailCouponsListViewModel.h"

#include "moc_ECTaskDetailCouponsListViewModel.cpp"
