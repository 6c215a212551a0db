#include "ECOrderSearchRetrievalModel.h"

#include "moc_ECOrderSearchRetrievalModel.cpp"
