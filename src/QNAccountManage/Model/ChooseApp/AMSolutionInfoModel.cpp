#include "AMSolutionInfoModel.h"

#include "moc_AMSolutionInfoModel.cpp"
