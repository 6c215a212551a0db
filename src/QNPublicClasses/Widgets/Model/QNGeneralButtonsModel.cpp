#include "QNGeneralButtonsModel.h"
