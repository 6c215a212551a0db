#include "AMChooseProductSoulutionModel.h"

#include "moc_AMChooseProductSoulutionModel.cpp"
