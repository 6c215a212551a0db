#include "ECInventoryListModel.h"

#include "moc_ECInventoryListModel.cpp"
