#include "QNCurrencyVariable.h"

// No behaviour of its own: this file makes the shared library carry the record's meta-object,
// which the model mapper needs to fill it.

#include "moc_QNCurrencyVariable.cpp"
