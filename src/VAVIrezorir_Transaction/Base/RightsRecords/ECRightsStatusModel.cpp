#include "ECRightsStatusModel.h"

#include "moc_ECRightsStatusModel.cpp"
