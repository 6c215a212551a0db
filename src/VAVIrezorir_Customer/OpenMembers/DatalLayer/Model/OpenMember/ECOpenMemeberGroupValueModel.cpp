#include "ECOpenMemeberGroupValueModel.h"

#include "moc_ECOpenMemeberGroupValueModel.cpp"
