// Base exports nothing of Feature/, so this include must not be found.
#include "Hidden.h"
int kitValue() { return hiddenValue(); }
