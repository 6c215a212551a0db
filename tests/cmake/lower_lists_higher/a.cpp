// An empty unit: the project is refused before anything compiles.
void qnCase() {}
