/*
 * Forwards baseValue(), so kitValue() returns 2 and this unit must find Base's header.
 */
#include "Base.h"
int kitValue() { return baseValue(); }
