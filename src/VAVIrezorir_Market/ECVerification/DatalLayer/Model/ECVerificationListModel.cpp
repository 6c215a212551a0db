#include "ECVerificationListModel.h"

#include "moc_ECVerificationListModel.cpp"
