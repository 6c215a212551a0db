/*
 * Defines hiddenValue() in the header, so a unit that includes it needs no object from Base.
 */
#pragma once
inline int hiddenValue() { return 1; }
