#include "ECOpenMemeberCardFieldsRule.h"

#include "moc_ECOpenMemeberCardFieldsRule.cpp"
