#include "ECMenuModel.h"

#include "moc_ECMenuModel.cpp"
