#include "AMSolutionAppModel.h"

#include "moc_AMSolutionAppModel.cpp"
