// Defines highValue() as 2 with no header, so a caller elsewhere needs its own declaration.
int highValue() { return 2; }
