#include "ECPrescriptionsSearchTypeModel.h"

#include "moc_ECPrescriptionsSearchTypeModel.cpp"
