#include "AMSolutionCategoryModel.h"
