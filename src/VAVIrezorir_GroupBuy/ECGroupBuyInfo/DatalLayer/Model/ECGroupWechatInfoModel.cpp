#include "ECGroupWechatInfoModel.h"

#include "moc_ECGroupWechatInfoModel.cpp"
