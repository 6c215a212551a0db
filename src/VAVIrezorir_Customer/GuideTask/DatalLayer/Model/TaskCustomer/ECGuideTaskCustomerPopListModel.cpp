#include "ECGuideTaskCustomerPopListModel.h"

#include "moc_ECGuideTaskCustomerPopListModel.cpp"
