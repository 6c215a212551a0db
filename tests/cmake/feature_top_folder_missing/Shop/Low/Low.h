/*
 * Declares lowValue(); callers must link Low.cpp for the body.
 */
#pragma once
int lowValue();
