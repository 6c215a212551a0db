#include "AMSolutionCategoryModel.h"

#include "moc_AMSolutionCategoryModel.cpp"
