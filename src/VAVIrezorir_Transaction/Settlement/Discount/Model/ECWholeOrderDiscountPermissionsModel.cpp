#include "ECWholeOrderDiscountPermissionsModel.h"

#include "moc_ECWholeOrderDiscountPermissionsModel.cpp"
