#include "AMSolutionAppCategory.h"

#include "moc_AMSolutionAppCategory.cpp"
