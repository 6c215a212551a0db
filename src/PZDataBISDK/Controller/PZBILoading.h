#pragma once
// The BI pages' one loading indicator: a spinner on a dark bezel over the active window.
// GUI thread.

#include <QWidget>

class PZBILoading
{
public:
    static void showLoading();
    static void hideLoading();
    static bool isShowing();
    static QWidget *indicator();
};
