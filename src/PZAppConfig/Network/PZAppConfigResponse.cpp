#include "PZAppConfigResponse.h"

#include "moc_PZAppConfigResponse.cpp"
