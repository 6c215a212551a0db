/*
 * Defines lowValue() as 1 beside its own header, so a conflicting return type fails to compile.
 */
#include "Low.h"
int lowValue() { return 1; }
