#include "ECFiliterModel.h"

#include "moc_ECFiliterModel.cpp"
