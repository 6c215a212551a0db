#pragma once
// The e-commerce pages' screen-ratio rule: a design value (for the 375-wide screen) times the
// main screen's width over 375. GUI thread (reads the main window's size).

#include "QNScreen.h"

inline double ECScreenWidthRatio()
{
    return QNScreen::mainScreenWidth() / 375.0;
}

inline double ECRatioValue(double value)
{
    return value * ECScreenWidthRatio();
}
