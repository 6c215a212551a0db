#include "ECCustomerGroupModel.h"
