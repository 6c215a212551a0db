#include "ECGuiWorkBenchCustomerBehaviorModel.h"

#include "moc_ECGuiWorkBenchCustomerBehaviorModel.cpp"
