#include "ECGroupActivityRankItemModel.h"

#include "moc_ECGroupActivityRankItemModel.cpp"
