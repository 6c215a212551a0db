/*
 * Declares lowValue(), the function Side.cpp calls.
 */
#pragma once
int lowValue();
