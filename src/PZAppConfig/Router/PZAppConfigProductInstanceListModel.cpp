#include "PZAppConfigProductInstanceListModel.h"
