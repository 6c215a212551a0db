#include "PZAppConfigResponse.h"
