#pragma once
// Layout constants that depend on the status bar (S) and the home-indicator margin (B: 34 when
// S is above 20, else 0). S is read when the attribute is set. Each setter takes the constant
// as the interface file set it and returns the constant to use. GUI thread.
class NSLayoutConstraint_Xib
{
public:
    static double statusBarHeight(double constant, bool on);          // S
    static double navcBarHeight(double constant, bool on);            // 44
    static double topHeight(double constant, bool on);                // 44 + S
    static double bottomMargin(double constant, bool on);             // B
    static double bottomControlAddBottomMargin(double constant, bool on); // constant + B
    static double bottomHeightAutoFit(double constant, double value); // value + B
    static double topHeightAutoFit(double constant, double value);    // value + 44 + S

    // The desktop window has a 20-point status bar; tests set other devices.
    static void setStatusBarFrameHeight(double height);
    static double statusBarFrameHeight();
    static double homeIndicatorMargin();
};
