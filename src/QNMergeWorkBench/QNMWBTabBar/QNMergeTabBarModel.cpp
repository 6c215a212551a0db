#include "QNMergeTabBarModel.h"

#include "moc_QNMergeTabBarModel.cpp"
