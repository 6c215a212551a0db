#include "QNAdvertRemindAlertButtonModel.h"
