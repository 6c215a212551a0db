#include "AMChooseAppModel.h"

#include "moc_AMChooseAppModel.cpp"
