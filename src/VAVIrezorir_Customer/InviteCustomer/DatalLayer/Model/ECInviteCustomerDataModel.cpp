#include "ECInviteCustomerDataModel.h"

#include "moc_ECInviteCustomerDataModel.cpp"
