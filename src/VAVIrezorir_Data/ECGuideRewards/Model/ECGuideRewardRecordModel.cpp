#include "ECGuideRewardRecordModel.h"

#include "moc_ECGuideRewardRecordModel.cpp"
