#pragma once
// The "main screen" of the phone-sized app: the main window's logical size (375 × 812 until
// the window reports its own) and its bottom safe-area inset (0 on the desktop; settable so
// notched layouts can be shown and tested). GUI thread.

#include <QSizeF>

class QNScreen
{
public:
    static QSizeF mainScreenSize();
    static double mainScreenWidth() { return mainScreenSize().width(); }
    static double mainScreenHeight() { return mainScreenSize().height(); }
    static void setMainScreenSize(const QSizeF &size);

    static double bottomSafeAreaInset();
    static void setBottomSafeAreaInset(double inset);
};
