#include "QNPageNavcTitleModel.h"

#include "moc_QNPageNavcTitleModel.cpp"
