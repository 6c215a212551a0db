#include "QNUserAuthKeysModel.h"

#include "moc_QNUserAuthKeysModel.cpp"
