#include "ECGuideWaitRewardListModel.h"

#include "moc_ECGuideWaitRewardListModel.cpp"
