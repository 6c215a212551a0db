/*
 * Adds Low's value to its own, so this unit needs the header of the folder below it.
 */
#include "High.h"
#include "Low.h"
int highValue() { return 2; }
// Low.h gives only the declaration, so the sum also needs a linked lowValue().
int highTotal() { return highValue() + lowValue(); }
