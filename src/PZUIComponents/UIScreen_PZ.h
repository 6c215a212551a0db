#pragma once
// Screen adaptation: the main screen's size (the phone window, see QNScreen), design measures
// scaled from the 375 × 812 design screen, and the heights of the top bar (status bar + 44) and
// the bottom tool bar (54, plus the 34-point home indicator on screens with a bottom safe-area
// inset). Results are not rounded. GUI thread.

#include <QSizeF>

class UIScreen_PZ
{
public:
    // Device kinds are plain integers 0-25; 15 (375 × 812) is the design base.
    static constexpr int kDesignIPhoneType = 15;
    static constexpr double bottomContainerHeigh = 54;
    static constexpr double kHomeIndicatorHeight = 34;
    static constexpr double kNavigationBarHeight = 44;

    static double width();
    static double height();
    // The table size of the device kind; the current screen size for 12 and unknown kinds.
    static QSizeF screenSize(int iPhoneType);

    static double rateWidth(double width);
    static double rateHeight(double height);
    static double rateWidthBy(double width, int iPhoneType);
    static double rateHeightBy(double height, int iPhoneType);

    static double topTooBarContainerHeight();
    static double homeIndicatorHeight();
    static double bottomTooBarContainerHeight();

    // The status bar's frame height (20 on the desktop window; 0 when hidden).
    static double statusBarFrameHeight();
    static void setStatusBarFrameHeight(double height);
};
