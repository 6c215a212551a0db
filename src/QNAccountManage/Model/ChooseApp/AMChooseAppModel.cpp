#include "AMChooseAppModel.h"
