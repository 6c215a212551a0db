#include "ECExpressTypeCheckCell.h"

#include "moc_ECExpressTypeCheckCell.cpp"
