#include "ECMContentMaterialOrderByListItemModel.h"

#include "moc_ECMContentMaterialOrderByListItemModel.cpp"
