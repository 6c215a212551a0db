/*
 * Reports the main screen's size and the heights of its bars, and scales design measures to that
 * screen. The rate functions divide the live screen size by the size screenSize() gives for a
 * device kind, then multiply by the measure. The one value kept here is the status bar height,
 * which feeds the top bar's height; the rest is asked of QNScreen on every call, so results follow
 * a resized window.
 */
#include "UIScreen_PZ.h"

#include "QNScreen.h"

namespace {
double g_statusBarHeight = 20;
} // namespace

double UIScreen_PZ::width() { return QNScreen::mainScreenWidth(); }

double UIScreen_PZ::height() { return QNScreen::mainScreenHeight(); }

QSizeF UIScreen_PZ::screenSize(int iPhoneType)
{
    switch (iPhoneType) {
    case 0: case 1:
        return {320, 480};
    case 2: case 3: case 4: case 5:
        return {320, 568};
    case 6: case 8: case 10: case 21:
        return {375, 667};
    case 7: case 9: case 11: case 13:
        return {414, 736};
    case 14: case 15: case 19:
        return {375, 812};
    case 16: case 17: case 18: case 20:
        return {414, 896};
    case 22:
        return {360, 780};
    case 23: case 24:
        return {390, 844};
    case 25:
        return {428, 926};
    // Kind 12 has no row of its own and lands here with the unknown kinds.
    default:
        return QNScreen::mainScreenSize();
    }
}

// The division comes first, as in the design tool's formula; nothing is rounded.
double UIScreen_PZ::rateWidth(double width) { return rateWidthBy(width, kDesignIPhoneType); }

double UIScreen_PZ::rateHeight(double height) { return rateHeightBy(height, kDesignIPhoneType); }

double UIScreen_PZ::rateWidthBy(double width, int iPhoneType)
{
    // On a screen 414 wide, a measure of 100 for kind 15 gives 414 / 375 × 100 = 110.4.
    return (UIScreen_PZ::width() / screenSize(iPhoneType).width()) * width;
}

double UIScreen_PZ::rateHeightBy(double height, int iPhoneType)
{
    return (UIScreen_PZ::height() / screenSize(iPhoneType).height()) * height;
}

double UIScreen_PZ::topTooBarContainerHeight() { return statusBarFrameHeight() + kNavigationBarHeight; }

// Only whether there is an inset counts, not its size.
double UIScreen_PZ::homeIndicatorHeight() { return QNScreen::bottomSafeAreaInset() > 0 ? kHomeIndicatorHeight : 0; }

double UIScreen_PZ::bottomTooBarContainerHeight()
{
    // 54 without a bottom inset, 54 + 34 = 88 with one.
    return QNScreen::bottomSafeAreaInset() > 0 ? bottomContainerHeigh + homeIndicatorHeight() : bottomContainerHeigh;
}

double UIScreen_PZ::statusBarFrameHeight() { return g_statusBarHeight; }

// A negative height is stored as 0, which leaves topTooBarContainerHeight() at 44.
void UIScreen_PZ::setStatusBarFrameHeight(double height) { g_statusBarHeight = height > 0 ? height : 0; }
