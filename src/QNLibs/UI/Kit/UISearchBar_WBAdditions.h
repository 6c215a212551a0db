#pragma once
// App-wide look of search bars' cancel buttons: set once, read by every search bar created
// afterwards (the shared widgets' search bar reads it when it builds its cancel button).
// GUI thread.

#include <QColor>
#include <QString>

class UISearchBar_WBAdditions
{
public:
    static void wb_setCancelButtonTitle(const QString &title);
    // state: 0 normal, 1 highlighted, 2 disabled, 4 selected (platform control-state numbers).
    static void pz_setCancelButtonTitleColor(const QColor &color, int state);

    static QString cancelButtonTitle();                 // "取消" until set
    static QColor cancelButtonTitleColor(int state);    // invalid until set for that state
};
