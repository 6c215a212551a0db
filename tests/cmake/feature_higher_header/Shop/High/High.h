/*
 * Declares highValue() for other units; its body in High.cpp returns 2.
 */
#pragma once
int highValue();
