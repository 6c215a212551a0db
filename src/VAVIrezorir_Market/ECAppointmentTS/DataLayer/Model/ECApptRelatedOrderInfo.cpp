#include "ECApptRelatedOrderInfo.h"

#include "moc_ECApptRelatedOrderInfo.cpp"
