#include "ECGuideRewardDetailModel.h"

#include "moc_ECGuideRewardDetailModel.cpp"
