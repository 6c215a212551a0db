#include "ECSelectPickPointModel.h"

#include "moc_ECSelectPickPointModel.cpp"
