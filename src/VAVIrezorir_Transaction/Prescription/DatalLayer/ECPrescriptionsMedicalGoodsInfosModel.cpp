#include "ECPrescriptionsMedicalGoodsInfosModel.h"

#include "moc_ECPrescriptionsMedicalGoodsInfosModel.cpp"
