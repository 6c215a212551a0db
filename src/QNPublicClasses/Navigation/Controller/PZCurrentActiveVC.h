#pragma once
// The page the user sees now, from the key window's root: a navigation stack answers for its
// visible page, a tab bar for its selected page, a page with a stack presented over it for the
// presented stack, any other page (a paged container included) for itself. Pages of other
// features present pop-ups and push pages from it. GUI thread; null before the first window.

class QWidget;

class PZCurrentActiveVC
{
public:
    static QWidget *getCurrentVC();
    static QWidget *recursiveFindCurrentShowViewControllerFromViewController(QWidget *page);
};
