#include "ECGSFreightTemplateItemModel.h"

#include "moc_ECGSFreightTemplateItemModel.cpp"
