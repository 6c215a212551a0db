#include "ECFaceSendDataModel.h"

#include "moc_ECFaceSendDataModel.cpp"
