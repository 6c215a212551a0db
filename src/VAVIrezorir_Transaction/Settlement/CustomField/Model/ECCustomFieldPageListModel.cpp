#include "ECCustomFieldPageListModel.h"

#include "moc_ECCustomFieldPageListModel.cpp"
