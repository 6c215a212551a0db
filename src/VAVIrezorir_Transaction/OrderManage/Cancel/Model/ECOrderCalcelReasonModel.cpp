#include "ECOrderCalcelReasonModel.h"

#include "moc_ECOrderCalcelReasonModel.cpp"
