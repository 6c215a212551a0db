/*
 * Returns 1 through hiddenValue(); the include omits Feature/, so that folder must be on the
 * include path.
 */
#include "Hidden.h"
int baseValue() { return hiddenValue(); }
