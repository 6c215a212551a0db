// Returns 1 without including Low.h, so the compiler does not compare the two here.
int lowValue() { return 1; }
