#include "QNAddressSearchItemModel.h"

#include "moc_QNAddressSearchItemModel.cpp"
