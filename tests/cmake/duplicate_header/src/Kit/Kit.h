/*
 * Declares kitValue() without a body, so a caller must link a unit that defines it.
 */
#pragma once
int kitValue();
