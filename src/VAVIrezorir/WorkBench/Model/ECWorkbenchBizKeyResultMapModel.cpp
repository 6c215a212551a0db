#include "ECWorkbenchBizKeyResultMapModel.h"

#include "moc_ECWorkbenchBizKeyResultMapModel.cpp"
