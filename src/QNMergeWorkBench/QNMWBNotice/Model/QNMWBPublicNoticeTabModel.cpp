#include "QNMWBPublicNoticeTabModel.h"

#include "moc_QNMWBPublicNoticeTabModel.cpp"
