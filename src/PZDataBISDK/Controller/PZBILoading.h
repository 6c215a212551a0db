#pragma once
// The BI pages' one loading indicator: a turning white spinner on a black bezel (90 %) over the
// active window, faded in. GUI thread.

#include <QWidget>

class PZBILoading
{
public:
    // The fade that shows the indicator, in seconds.
    static constexpr double kShowSeconds = 0.3;

    static void showLoading();
    static void hideLoading();
    static bool isShowing();
    static QWidget *indicator();
};
