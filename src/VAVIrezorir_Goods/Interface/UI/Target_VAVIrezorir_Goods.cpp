#include "Target_VAVIrezorir_Goods.h"
