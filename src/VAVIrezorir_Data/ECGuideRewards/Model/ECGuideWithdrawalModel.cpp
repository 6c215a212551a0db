#include "ECGuideWithdrawalModel.h"

#include "moc_ECGuideWithdrawalModel.cpp"
