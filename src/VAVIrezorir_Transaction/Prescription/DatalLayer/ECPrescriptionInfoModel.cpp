#include "ECPrescriptionInfoModel.h"

#include "moc_ECPrescriptionInfoModel.cpp"
