#include "ECOpenMemeberCartExpDayListModel.h"

#include "moc_ECOpenMemeberCartExpDayListModel.cpp"
