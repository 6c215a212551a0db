#include "ECGroupActivityEntryModel.h"

#include "moc_ECGroupActivityEntryModel.cpp"
