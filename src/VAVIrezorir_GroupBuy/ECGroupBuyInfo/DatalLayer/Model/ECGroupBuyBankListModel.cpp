#include "ECGroupBuyBankListModel.h"

#include "moc_ECGroupBuyBankListModel.cpp"
