#include "ECGroupBuyShowInfoListModel.h"

#include "moc_ECGroupBuyShowInfoListModel.cpp"
