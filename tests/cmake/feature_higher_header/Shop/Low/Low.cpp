// Low sits below High, so High's header must not be found here.
#include "High.h"
int lowValue() { return highValue(); }
