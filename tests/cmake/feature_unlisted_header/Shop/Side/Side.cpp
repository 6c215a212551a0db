// Side did not list Low in DEPS, so Low's header must not be found here.
#include "Low.h"
int sideValue() { return lowValue(); }
