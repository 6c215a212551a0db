#include "ECOrderOpListModel.h"

#include "moc_ECOrderOpListModel.cpp"
