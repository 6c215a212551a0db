#include "QNMergeTabBarModel.h"
