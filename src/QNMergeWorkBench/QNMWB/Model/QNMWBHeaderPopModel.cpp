#include "QNMWBHeaderPopModel.h"
