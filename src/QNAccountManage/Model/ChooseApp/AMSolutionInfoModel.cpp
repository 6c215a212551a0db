#include "AMSolutionInfoModel.h"
