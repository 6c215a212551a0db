#pragma once
// Finds the page on screen for the analytics hooks. GUI thread.

class QWidget;

class ASCommonTool
{
public:
    // The page on screen, following navigation, tab bar and presented pages from the root.
    static QWidget *getCurrentVC();
    static QWidget *recursiveFindCurrentShowViewControllerFromViewController(QWidget *viewController);
    // The first page among the view's ancestors (the view itself excluded), or none.
    static QWidget *viewController(QWidget *view);
};
