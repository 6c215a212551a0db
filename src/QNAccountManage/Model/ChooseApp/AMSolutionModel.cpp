#include "AMSolutionModel.h"

#include "moc_AMSolutionModel.cpp"
