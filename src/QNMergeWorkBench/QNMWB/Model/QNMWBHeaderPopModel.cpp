#include "QNMWBHeaderPopModel.h"

#include "moc_QNMWBHeaderPopModel.cpp"
