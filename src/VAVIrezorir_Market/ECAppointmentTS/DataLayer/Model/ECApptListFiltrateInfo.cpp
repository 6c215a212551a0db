#include "ECApptListFiltrateInfo.h"

#include "moc_ECApptListFiltrateInfo.cpp"
