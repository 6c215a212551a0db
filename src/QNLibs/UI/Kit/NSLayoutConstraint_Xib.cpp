#include "NSLayoutConstraint_Xib.h"

namespace {
// The desktop window has no notch: a 20-point status bar.
double g_statusBar = 20.0;
} // namespace

double NSLayoutConstraint_Xib::statusBarHeight(double constant, bool on) { return on ? statusBarFrameHeight() : constant; }

double NSLayoutConstraint_Xib::navcBarHeight(double constant, bool on) { return on ? 44.0 : constant; }

double NSLayoutConstraint_Xib::topHeight(double constant, bool on) { return on ? 44.0 + statusBarFrameHeight() : constant; }

double NSLayoutConstraint_Xib::bottomMargin(double constant, bool on) { return on ? homeIndicatorMargin() : constant; }

double NSLayoutConstraint_Xib::bottomControlAddBottomMargin(double constant, bool on)
{
    return on ? constant + homeIndicatorMargin() : constant;
}

double NSLayoutConstraint_Xib::bottomHeightAutoFit(double constant, double value)
{
    return value != 0 ? value + homeIndicatorMargin() : constant;
}

double NSLayoutConstraint_Xib::topHeightAutoFit(double constant, double value)
{
    return value != 0 ? value + 44.0 + statusBarFrameHeight() : constant;
}

void NSLayoutConstraint_Xib::setStatusBarFrameHeight(double height) { g_statusBar = height; }

double NSLayoutConstraint_Xib::statusBarFrameHeight() { return g_statusBar; }

double NSLayoutConstraint_Xib::homeIndicatorMargin() { return statusBarFrameHeight() > 20 ? 34.0 : 0.0; }
