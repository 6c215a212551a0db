#include "QNGeneralButtonsModel.h"

#include "moc_QNGeneralButtonsModel.cpp"
