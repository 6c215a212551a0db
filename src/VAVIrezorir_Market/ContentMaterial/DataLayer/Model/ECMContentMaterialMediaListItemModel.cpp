#include "ECMContentMaterialMediaListItemModel.h"

#include "moc_ECMContentMaterialMediaListItemModel.cpp"
