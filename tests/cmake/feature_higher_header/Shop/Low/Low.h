/*
 * Declares lowValue(), which High.cpp adds into highTotal().
 */
#pragma once
int lowValue();
