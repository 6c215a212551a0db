#include "QNAddressPhoneAreaCodeModel.h"

#include "moc_QNAddressPhoneAreaCodeModel.cpp"
