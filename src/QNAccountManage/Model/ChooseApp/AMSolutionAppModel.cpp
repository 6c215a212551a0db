#include "AMSolutionAppModel.h"
