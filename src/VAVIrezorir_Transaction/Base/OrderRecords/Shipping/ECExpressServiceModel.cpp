#include "ECExpressServiceModel.h"

#include "moc_ECExpressServiceModel.cpp"
