#include "PZAppConfigVersionModel.h"

#include "moc_PZAppConfigVersionModel.cpp"
