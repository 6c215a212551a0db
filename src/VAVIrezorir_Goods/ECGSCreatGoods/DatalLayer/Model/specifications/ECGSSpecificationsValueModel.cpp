#include "ECGSSpecificationsValueModel.h"

#include "moc_ECGSSpecificationsValueModel.cpp"
