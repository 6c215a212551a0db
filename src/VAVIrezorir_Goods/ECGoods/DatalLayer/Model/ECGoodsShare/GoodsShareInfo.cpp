#include "GoodsShareInfo.h"

#include "moc_GoodsShareInfo.cpp"
