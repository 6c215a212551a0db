/*
 * Doubles the header's baseValue(), giving 2 * 2 = 4.
 */
#include "Base.h"
int baseTwice() { return 2 * baseValue(); }
