#include "QNAdvertRemindAlertButtonModel.h"

#include "moc_QNAdvertRemindAlertButtonModel.cpp"
