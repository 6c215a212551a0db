// App declared Kit only: Base reaches it through Kit, its headers must not.
#include "Base.h"
int appValue() { return baseValue(); }
