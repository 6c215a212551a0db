#include "AMSolutionAppCategory.h"
