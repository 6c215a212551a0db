#pragma once
// Finders for the page on top of the screen, for code that has no page at hand (cards,
// pop-ups). GUI thread.

class QWidget;

class NSObject_ECExtension
{
public:
    // The page on top of the visible navigation stack: the key window's root page, its tab bar's
    // selected page when it is a tab bar, then that navigation stack's top page (or the top page
    // of the stack holding it). None when there is no such stack.
    static QWidget *ec_topNavigationController();
    // The top-most visible page: from the top-most presented page, through a tab bar's selected
    // page and a navigation stack's top page.
    static QWidget *ec_topViewController();
};
