#include "ECOpenMemeberCardGroupListModel.h"

#include "moc_ECOpenMemeberCardGroupListModel.cpp"
