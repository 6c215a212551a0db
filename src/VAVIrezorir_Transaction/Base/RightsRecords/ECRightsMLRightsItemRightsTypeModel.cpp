#include "ECRightsMLRightsItemRightsTypeModel.h"

#include "moc_ECRightsMLRightsItemRightsTypeModel.cpp"
