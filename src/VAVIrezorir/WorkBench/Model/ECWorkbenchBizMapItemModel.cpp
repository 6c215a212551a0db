#include "ECWorkbenchBizMapItemModel.h"

#include "moc_ECWorkbenchBizMapItemModel.cpp"
