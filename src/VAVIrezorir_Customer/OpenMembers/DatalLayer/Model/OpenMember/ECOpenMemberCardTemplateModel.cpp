#include "ECOpenMemberCardTemplateModel.h"

#include "moc_ECOpenMemberCardTemplateModel.cpp"
