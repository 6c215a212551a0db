#include "ECSendCouponsPageListModel.h"

#include "moc_ECSendCouponsPageListModel.cpp"
