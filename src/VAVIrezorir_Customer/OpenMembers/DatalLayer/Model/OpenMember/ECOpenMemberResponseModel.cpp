#include "ECOpenMemberResponseModel.h"

#include "moc_ECOpenMemberResponseModel.cpp"
