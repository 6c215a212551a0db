#include "ECTaskDetailCustomerListViewModel.h"

#include "moc_ECTaskDetailCustomerListViewModel.cpp"
