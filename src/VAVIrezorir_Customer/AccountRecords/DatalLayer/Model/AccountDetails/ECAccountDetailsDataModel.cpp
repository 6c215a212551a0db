#include "ECAccountDetailsDataModel.h"

#include "moc_ECAccountDetailsDataModel.cpp"
