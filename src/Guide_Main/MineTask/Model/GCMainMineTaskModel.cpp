#include "GCMainMineTaskModel.h"

#include "moc_GCMainMineTaskModel.cpp"
