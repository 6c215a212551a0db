#include "ECPrescriptionsTypesModel.h"

#include "moc_ECPrescriptionsTypesModel.cpp"
