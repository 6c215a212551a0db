#include "ECGroupActivityPersonalModel.h"

#include "moc_ECGroupActivityPersonalModel.cpp"
