#include "ECPrescriptionVerifyResultModel.h"

#include "moc_ECPrescriptionVerifyResultModel.cpp"
