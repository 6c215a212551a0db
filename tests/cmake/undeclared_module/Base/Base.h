/*
 * Keeps baseValue() whole in the header; inline allows Base.cpp and Kit.cpp to both include it.
 */
#pragma once
inline int baseValue() { return 2; }
