#include "ECWholeOrderDiscountRoleInfo.h"

#include "moc_ECWholeOrderDiscountRoleInfo.cpp"
