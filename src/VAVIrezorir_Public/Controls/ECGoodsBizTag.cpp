#include "ECGoodsBizTag.h"

#include "moc_ECGoodsBizTag.cpp"
