#include "ECActivityEntryModel.h"

#include "moc_ECActivityEntryModel.cpp"
