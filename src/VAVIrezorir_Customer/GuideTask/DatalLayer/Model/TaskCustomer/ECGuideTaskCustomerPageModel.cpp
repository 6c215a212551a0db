#include "ECGuideTaskCustomerPageModel.h"

#include "moc_ECGuideTaskCustomerPageModel.cpp"
