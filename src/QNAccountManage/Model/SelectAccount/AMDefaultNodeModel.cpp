#include "AMDefaultNodeModel.h"
