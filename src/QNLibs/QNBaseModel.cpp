// The gadget's meta-object is generated from QNBaseModel.h; this file gives it a home in the
// library.
#include "QNBaseModel.h"

#include "moc_QNBaseModel.cpp"
