#include "ECGroupActivityRankModel.h"

#include "moc_ECGroupActivityRankModel.cpp"
