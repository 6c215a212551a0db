#include "ECPrescriptionsTypesItemModel.h"

#include "moc_ECPrescriptionsTypesItemModel.cpp"
