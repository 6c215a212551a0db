#include "AMSolutionModel.h"
