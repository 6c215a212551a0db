#include "PZAppConfigVersionModel.h"
