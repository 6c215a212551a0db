#include "QNLabelModel.h"

#include "moc_QNLabelModel.cpp"
