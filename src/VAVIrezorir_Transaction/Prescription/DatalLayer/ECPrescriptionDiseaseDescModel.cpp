#include "ECPrescriptionDiseaseDescModel.h"

#include "moc_ECPrescriptionDiseaseDescModel.cpp"
