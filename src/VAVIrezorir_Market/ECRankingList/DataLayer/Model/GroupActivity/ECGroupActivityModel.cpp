#include "ECGroupActivityModel.h"

#include "moc_ECGroupActivityModel.cpp"
