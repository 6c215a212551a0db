#include "ECOrderBeatchModel.h"

#include "moc_ECOrderBeatchModel.cpp"
