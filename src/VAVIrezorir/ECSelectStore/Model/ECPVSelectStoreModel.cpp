#include "ECPVSelectStoreModel.h"

#include "moc_ECPVSelectStoreModel.cpp"
