#include "AMDefaultNodeModel.h"

#include "moc_AMDefaultNodeModel.cpp"
