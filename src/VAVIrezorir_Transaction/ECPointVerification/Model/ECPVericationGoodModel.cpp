#include "ECPVericationGoodModel.h"

#include "moc_ECPVericationGoodModel.cpp"
