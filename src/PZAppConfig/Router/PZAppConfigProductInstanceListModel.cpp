#include "PZAppConfigProductInstanceListModel.h"

#include "moc_PZAppConfigProductInstanceListModel.cpp"
