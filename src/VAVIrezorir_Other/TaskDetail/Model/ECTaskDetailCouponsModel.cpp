#include "ECTaskDetailCouponsModel.h"

#include "moc_ECTaskDetailCouponsModel.cpp"
